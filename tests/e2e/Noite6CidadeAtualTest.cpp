// The party's town: a town drawn with a name and made the party's from the city page, a shop
// of it where the player buys and sells back at half price, a long link kept at its limit,
// and a poll whose options outlive a restart of the server.

#include "NoiteDeJogo.h"

namespace noite {

namespace cidadeatual {

// The drawn town's name, for the chapters after the one that draws it.
inline QString nomeSorteado;

// A key of the settings' [Config] set to a value, or taken out for none.
std::string regra(std::string doc, const std::string &chave, const std::string &valor)
{
    // A document holding even one CRLF gets its new lines ended with CRLF, any other gets a plain
    // LF, so an inserted key matches the lines around it.
    const std::string fim = doc.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    // The old line goes together with its line end, while $1 puts back the newline before it, so
    // the neighbours stay on lines of their own: "A=1\nCompra=Loja\nB=2" becomes "A=1\nB=2". The
    // key enters the pattern unescaped and must be a plain word.
    doc = std::regex_replace(doc, std::regex("(^|\\n)" + chave + "=[^\\r\\n]*(\\r?\\n|$)"), "$1");
    // An empty value stops after the removal. The purchase chapter relies on this to restore a key
    // that was not there before.
    if (valor.empty())
        return doc;
    const std::size_t secao = doc.find("[Config]");
    // With no [Config] section, one is put at the very top, ahead of the sections already there,
    // so none of their keys fall into it.
    if (secao == std::string::npos)
        return "[Config]" + fim + chave + "=" + valor + fim + doc;
    const std::size_t linha = doc.find('\n', secao);
    // The key goes right under the section's heading, which keeps it inside [Config] whatever
    // sections follow: "[Config]\nA=1\n" with Compra and Loja gives
    // "[Config]\nCompra=Loja\nA=1\n".
    doc.insert(linha == std::string::npos ? doc.size() : linha + 1, chave + "=" + valor + fim);
    return doc;
}

// Returns the text after the first "key=" that starts a line, up to the line's end. A missing key
// and an empty one both give an empty string, which regra takes as "remove". It looks through the
// whole document, not just [Config].
std::string valorDe(const std::string &doc, const std::string &chave)
{
    std::smatch m;
    // The first group ties the key to the start of a line, so asking for "Venda" does not find
    // "PercentualVenda=50"; the value is the second group.
    return std::regex_search(doc, m, std::regex("(^|\\n)" + chave + "=([^\\r\\n]*)")) ? m[2].str() : std::string();
}

}  // namespace cidadeatual

// The master draws a small town: it comes with a name from the server's list, which she keeps.
// A town without a name is refused beside its field and nothing is stored; named again, it
// saves, and the city page's "Definir como Cidade Atual na Campanha" makes it the party's town.
TEST_F(NoiteDeJogo, AMestraSorteiaUmaCidadeComNomeEAFazDelaACidadeDoGrupo)
{
    Copia &m = *mestre;
    // The tail of a query, completed below with the column wanted, so ID_CIT and MESTRE are read
    // from the same campaign row.
    const std::string cripta = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    const std::string valdor = "(SELECT ID FROM campanha.local WHERE NOME = 'Terras de Valdor')";
    const std::string cidades = "SELECT COUNT(*) FROM campanha.local WHERE TIPO = 'Cidade'";
    // The UPDATE below takes the world's ID from a subselect by name, so exactly one world must
    // bear that name.
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Terras de Valdor'"), "1")
        << "the road chapter's world";
    // The campaign is tied to this world straight in the database before the places page opens;
    // the save message further down is expected to name it.
    servidor->sql("UPDATE campanha.campanha SET ID_MUN = " + valdor + " WHERE NOME = '" + kCampanha.toStdString() + "'");
    // The loop walks a list taken once, but closing one window may take others with it, so each
    // name is looked up again among the open windows before it is closed. The campaign page and
    // the hub stay open.
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    // If the places button does not show within a second, the campaign window stands on an inner
    // page and the back button is pressed first.
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnCidades"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The party's town as it stands may lack shops: that reminder she leaves for later.
    if (m.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("Criar Agora?"), 2000))
        ASSERT_TRUE(m.Responde(QStringLiteral("Criar Agora?"), QStringLiteral("Não")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCidades")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/EdtCitNm"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCitAdd")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbCitTp"), QStringLiteral("Vila Pequena")));
    // Counted before the draw, and compared both after it and after the refused save: neither may
    // add a town.
    const std::string antes = Guardado(cidades);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCitSort")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    // The name is drawn, so the test cannot know it beforehand; it is read from the field and then
    // looked up in the server's list.
    const QString nome = m.Le(QStringLiteral("FrmLocais/EdtCitNm"));
    ASSERT_FALSE(nome.trimmed().isEmpty()) << "a drawn town has a name";
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM comum.cidades WHERE NOME = '" + nome.toStdString() + "'"), "1")
        << nome.toStdString() << " is one of the server's names";
    EXPECT_EQ(Guardado(cidades), antes) << "drawn, not saved";

    // Without a name the save is refused beside the field; nothing is stored.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtCitNm"), QString()));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSalvaCit")));
    // The message has to be answered before the page can be used again; the count after it shows
    // that the refused save left no row.
    ASSERT_TRUE(m.Responde(QStringLiteral("Dê um nome à cidade."), QStringLiteral("OK")));
    EXPECT_EQ(Guardado(cidades), antes);
    // Its name back (another town of the world may hold it: then it takes its number).
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtCitNm"), nome, true));
    // The message is looked at once, without waiting, because a free name brings none and the test
    // must then go straight on.
    if (m.Mensagem().value("texto").toString().contains(QStringLiteral("Já existe uma Cidade")))
        ASSERT_TRUE(m.Responde(QStringLiteral("Já existe uma Cidade neste Mundo com Esse Nome!"), QStringLiteral("OK")));
    // Read again because the field may now hold the drawn name with a number after it. From here
    // on the saved name, not the drawn one, finds the town in the database.
    const QString salvo = m.Le(QStringLiteral("FrmLocais/EdtCitNm"));
    ASSERT_TRUE(salvo.startsWith(nome)) << salvo.toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSalvaCit")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Vila Pequena salva com sucesso para o mundo Terras de Valdor"),
                           QStringLiteral("OK")));
    // A second question follows the save. Answered with no, it leaves the town without generated
    // shops; the next chapter puts in its own.
    ASSERT_TRUE(m.Responde(QStringLiteral("Criar Agora?"), QStringLiteral("Não")));
    const std::string id = Guardado("SELECT ID FROM campanha.local WHERE TIPO = 'Cidade' AND NOME = '" +
                                    salvo.toStdString() + "'");
    ASSERT_FALSE(id.empty());

    // The city page's own command, in sight, makes it the party's town.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnDefineCit"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmLocais/BtnDefineCit"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnDefineCit")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Cidade definida como Atual!"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT ID_CIT" + cripta), id);
    const std::string mst = Guardado("SELECT MESTRE" + cripta);
    // The master's document must carry the saved name as the current town, beside the ID_CIT
    // column checked above: the command writes both.
    EXPECT_NE(mst.find("CitAtual=<CIT>" + salvo.toStdString() + "</CIT><NEW>S</NEW>"), std::string::npos) << mst;
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
    // Set as the last step, so a failed ASSERT above leaves it empty and the next chapter stops at
    // its first check. It lives in memory, so both chapters must run in the same process, in this
    // order.
    cidadeatual::nomeSorteado = salvo;
}

// In the party's new town an emporium the master keeps sells rope. Kael buys one coil: his
// money and his load change on his items page and the shop's stock goes down; he sells it back
// and the campaign's rule pays him half its price, his load as it was before.
TEST_F(NoiteDeJogo, KaelCompraUmaCordaNaCidadeSorteadaEVendeDeVoltaPelaMetade)
{
    using namespace cidadeatual;
    Copia &j = *jogador;
    ASSERT_FALSE(nomeSorteado.isEmpty()) << "the drawn town's chapter";
    const std::string cripta = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    // In parentheses the query serves both as a value inside the INSERT and as a column after
    // SELECT.
    const std::string cidade = "(SELECT ID FROM campanha.local WHERE TIPO = 'Cidade' AND NOME = '" +
                               nomeSorteado.toStdString() + "')";
    const std::string kael = "(SELECT ID FROM campanha.personagem WHERE NOME = 'Kael')";
    ASSERT_EQ(Guardado("SELECT ID_CIT" + cripta), Guardado("SELECT " + cidade)) << "the party's town";
    // Kael's money is not a stored figure but the sum of his item rows: SOMA 'E' adds the value,
    // 'S' takes it away, other marks count for nothing. Rows of E 10 and S 1 give "9.00"; with no
    // rows COALESCE gives "0.00", so std::stod can read the result.
    const auto dinheiro = [&] {
        return Guardado("SELECT printf('%.2f', COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN -VALOR END), 0))"
                        " FROM campanha.itens WHERE ID_PER = " + kael);
    };
    // The page writes decimals with a comma, so "9.00" is looked for as "9,00". The sum is taken
    // anew at each call and holds the page to what is stored at that moment.
    const auto mostra = [&] {
        return j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/LbPO"),
                        QString::fromStdString(dinheiro()).replace(QLatin1Char('.'), QLatin1Char(',')), kInstante);
    };
    // Single quotes are doubled so that the settings' own text cannot end the SQL string early.
    const auto grava = [&](const std::string &doc) {
        servidor->sql("UPDATE campanha.campanha SET CONFIGS = '" + std::regex_replace(doc, std::regex("'"), "''") +
                      "' WHERE NOME = '" + kCampanha.toStdString() + "'");
    };
    const std::string configs = Guardado("SELECT CONFIGS" + cripta);
    // Kept before the rules change, for the restoring step below; an empty one means the key was
    // not set.
    const std::string compraAntes = valorDe(configs, "Compra"), percentualAntes = valorDe(configs, "PercentualVenda");
    grava(regra(regra(configs, "Compra", "Loja"), "PercentualVenda", "50"));
    // The shop takes its campaign and owner from the campaign's row. In the rope's line the first
    // number after the name is the stock, 4, which the checks below follow to 3 and back to 4.
    servidor->sql("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM, CONFIG) SELECT ID, ID_USU, " +
                  cidade + ", 'Empório', 'Armazém da Praça', 0, '[Geral]\nTipo=Empório\nNome=Armazém da Praça\n"
                  "[Itens]\nPreço=100%\nQTDE=1\n1=Corda de Cânhamo (15 m)|4|187|1.00|1.00|Equipamento||\n'" + cripta);
    const std::string loja = Guardado("SELECT ID FROM campanha.local WHERE NOME = 'Armazém da Praça'");
    const std::string estoque = "SELECT CONFIG FROM campanha.local WHERE ID = " + loja;
    // The destructor runs however the test ends, a failed ASSERT included, so the changed rules
    // and the shop do not reach later chapters. It is declared after the variables its lambda
    // refers to, and so is destroyed before them.
    struct Desfaz {
        std::function<void()> f;
        ~Desfaz() { f(); }
    } desfaz{[&] {
        // The settings are read again and just the two keys put back, so anything else written to
        // them during the chapter is kept.
        grava(regra(regra(Guardado("SELECT CONFIGS" + cripta), "Compra", compraAntes), "PercentualVenda",
                    percentualAntes));
        servidor->sql("DELETE FROM campanha.local WHERE ID = " + loja);
    }};

    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(VoltaAoHub(j));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Kael"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Kael")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Kael"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmCamPer/BtnTITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmItens/BtnAddITM"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const double inicio = std::stod(dinheiro());
    // The coil costs 1.00, so with less than that the purchase below could not go through.
    ASSERT_GE(inicio, 1.0) << "Kael cannot pay for a rope";
    // Kept as the label's text: it must differ after the purchase and be the very same after the
    // sale.
    const QString cargaAntes = j.Le(QStringLiteral("FrmItens/LbCarga"));

    // The town's shops, the emporium among them; one coil bought.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnAddITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Armazém da Praça"),
                         kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Armazém da Praça")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmLocais/BtnEscolher")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmLocais/GridItens"),
                         QStringLiteral("Corda de Cânhamo (15 m)"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/LbQTD")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmLocais/GridItens"), QStringLiteral("Corda de Cânhamo (15 m)")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmLocais/EdtQTD"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmLocais/BtnComprar")));
    ASSERT_TRUE(Ciente(j, QStringLiteral("Item Adicionado Com Sucesso")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    // One coil at 1.00, with origin C and mark S, the mark that the money sum subtracts.
    EXPECT_EQ(Guardado("SELECT printf('%.0f|%.2f|', QTDE, VALOR) || ORIGEM || SOMA FROM campanha.itens WHERE ITEM ="
                       " 'Corda de Cânhamo (15 m)' AND ORIGEM = 'C' AND ID_PER = " + kael),
              "1|1.00|CS");
    EXPECT_NE(Guardado(estoque).find("1=Corda de Cânhamo (15 m)|3|187|"), std::string::npos) << Guardado(estoque);
    // The sums pass through binary doubles, so they are compared within a thousandth rather than
    // exactly.
    EXPECT_NEAR(std::stod(dinheiro()), inicio - 1.0, 0.001);
    ASSERT_TRUE(j.Fecha(QStringLiteral("FrmLocais")));
    ASSERT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmItens/GridITM"),
                         QStringLiteral("Corda de Cânhamo (15 m)"), kInstante));
    EXPECT_TRUE(mostra()) << j.Le(QStringLiteral("FrmItens/LbPO")).toStdString();
    EXPECT_TRUE(AteQue(j, [&] { return j.Le(QStringLiteral("FrmItens/LbCarga")) != cargaAntes; }))
        << "the rope weighs on him: " << cargaAntes.toStdString();

    // Sold back to the emporium at the campaign's half price.
    const std::string idCorda = Guardado("SELECT MAX(ID) FROM campanha.itens WHERE ITEM = 'Corda de Cânhamo (15 m)'"
                                         " AND ORIGEM = 'C' AND ID_PER = " + kael);
    const double antesDaVenda = std::stod(dinheiro());
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/GridITM"), QStringLiteral("Corda de Cânhamo (15 m)")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/LbNmItm"), QStringLiteral("Corda de Cânhamo"),
                         kInstante));
    // Choosing this entry is what starts the sale: the list of shops opens with no further button
    // pressed.
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbITMTp"), QStringLiteral("V - Vender")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Armazém da Praça"),
                         kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Armazém da Praça")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmLocais/BtnEscolher")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmLocais"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    // The sale is a row of its own pointing at the bought one: half of 1.00 under the 50 per cent
    // rule set above, with mark E, which adds. Starting from 10.00 he goes to 9.00 and ends with
    // 9.50.
    EXPECT_EQ(Guardado("SELECT printf('%.0f|%.2f|', QTDE, VALOR) || ORIGEM || SOMA FROM campanha.itens WHERE ID_VENDIDO = " +
                       idCorda),
              "1|0.50|VE");
    EXPECT_NEAR(std::stod(dinheiro()), antesDaVenda + 0.50, 0.001);
    EXPECT_TRUE(mostra()) << j.Le(QStringLiteral("FrmItens/LbPO")).toStdString();
    EXPECT_TRUE(AteQue(j, [&] { return j.Le(QStringLiteral("FrmItens/LbCarga")) == cargaAntes; }))
        << j.Le(QStringLiteral("FrmItens/LbCarga")).toStdString() << " after, " << cargaAntes.toStdString() << " before";
    // Searched without the leading "1=", since the returned coil's place in the list does not
    // matter here, just its stock of 4.
    EXPECT_NE(Guardado(estoque).find("Corda de Cânhamo (15 m)|4|187|"), std::string::npos) << Guardado(estoque);

    ASSERT_TRUE(VoltaAoHub(j));
}

// The master pastes a very long address into a new link: the box keeps its first 490
// characters, the master's document stores that, and Kael is sent no more of it.
TEST_F(NoiteDeJogo, AMestraGuardaUmLinkLongoCortadoNoLimite)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    for (const QString &janela : m.Janelas())
        if (janela == QLatin1String("FrmQuests") || janela == QLatin1String("FrmVTT") || janela == QLatin1String("FrmLocais"))
            ASSERT_TRUE(m.Fecha(janela));
    // Three starting points are handled: the page already open, the campaign's front page with its
    // button, or another inner page, from which she goes back first.
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
    }
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/BtnLink"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnLink")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmQuests/PaginaLinks/GridLink"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // 25 characters, 600 letters and a 4-character ending make 629. Cut at 490, the link keeps the
    // 25 and 465 letters and loses its ending, so a cut copy cannot be taken for the whole.
    const QString longo = QStringLiteral("http://127.0.0.1:1/mapas/") + QString(600, QLatin1Char('m')) + QStringLiteral(".png");
    const QString guardado = longo.left(490);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/BtnAddLink")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuests/PaginaLinks/EdtLink"), QStringLiteral("Mapa Enorme")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuests/PaginaLinks/MemLink"), longo));
    // The cut happens in the box itself, before saving, so she sees what will be stored.
    EXPECT_EQ(m.Le(QStringLiteral("FrmQuests/PaginaLinks/MemLink")), guardado);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/BtnSalvaLink")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmQuests/PaginaLinks/GridLink"),
                         QStringLiteral("Mapa Enorme"), kInstante));
    const std::string doc = Guardado("SELECT MESTRE" + onde);
    // In this document the address stands in NM and the title in LK, so the check follows that
    // order.
    EXPECT_NE(doc.find("<NM>" + guardado.toStdString() + "</NM><LK>Mapa Enorme</LK>"), std::string::npos) << doc;

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/RbApp")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmQuests/PaginaLinks/CmbSendTo"), QStringLiteral("Kael")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/BtnSendTo")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Link enviado para Kael"))) << m.Erros().toStdString();
    const std::string kael = Guardado("SELECT ID FROM campanha.personagem WHERE NOME = 'Kael'");
    // The newest matching command is taken, as the queue may hold earlier ones for Kael.
    const std::string enviado = Guardado("SELECT COMANDO FROM campanha.callback WHERE COMANDO LIKE '%/mapas/%' AND DEST ="
                                         " 'PDJ' AND ID_DEST = " + kael + " ORDER BY ID DESC LIMIT 1");
    // Unless Kael's copy has already taken it from the queue.
    if (!enviado.empty())
        EXPECT_EQ(enviado, "|" + kael + "|LNK|" + guardado.toStdString() + "|APP|TIT|Mapa Enorme|");
    // Kael's copy, when its sheet listens, opens the viewer; it is closed for what follows.
    Copia &j = *jogador;
    // The viewer may not open at all, so its absence after three seconds is not a failure.
    if (j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmWeb"), {}, 3000))
        EXPECT_TRUE(j.Fecha(QStringLiteral("FrmWeb")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/SpeedButton1")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmQuests"), {}, kInstante));
}

// The server restarts; the master's poll about the next session still has its question and
// both options when she opens it again.
TEST_F(NoiteDeJogo, AEnqueteDaMestraGuardaSuasOpcoesDepoisDeUmReinicio)
{
    Copia &m = *mestre, &j = *jogador;
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.quiz WHERE NOME = 'Proxima sessao'"), "1") << "the poll's chapter";
    // Taken before the stop, to be compared with the stored text once the server is back, apart
    // from what the page shows.
    const std::string texto = Guardado("SELECT QUIZ FROM campanha.quiz WHERE NOME = 'Proxima sessao'");
    // Both copies must be idle first, so the stop does not cut into work still under way.
    for (Copia *c : {&m, &j})
        ASSERT_TRUE(c->Espera(QStringLiteral("ocioso"), {}));
    servidor->stop();
    servidor->startAgain();
    EXPECT_EQ(Guardado("SELECT QUIZ FROM campanha.quiz WHERE NOME = 'Proxima sessao'"), texto);
    for (Copia *c : {&m, &j}) {
        ASSERT_TRUE(c->Espera(QStringLiteral("ocioso"), {}));
        // The message about the lost connection may come before or after the notice goes away, so
        // it is dealt with on both sides of that wait.
        ASSERT_TRUE(CienteDaQueda(*c));
        // The notice may already be gone or may never have shown; it is waited out, for up to 40
        // seconds, just when it can be read.
        if (c->Passo({{"passo", "le"}, {"alvo", "*/AvisoServidor"}}).value("ok").toBool())
            ASSERT_TRUE(c->Espera(QStringLiteral("oculto"), QStringLiteral("*/AvisoServidor"), {}, 40000));
        ASSERT_TRUE(CienteDaQueda(*c));
    }

    // Windows left open from before the restart are closed, so the poll's page is opened anew from
    // the campaign page.
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnQuiz"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnQuiz")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmQuiz/GridQuiz"), QStringLiteral("Proxima sessao"),
                         kInstante));
    // The options are shown for the poll selected, so its row must be chosen before the second
    // grid is read.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmQuiz/GridQuiz"), QStringLiteral("Proxima sessao")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmQuiz/GridResp"), QStringLiteral("Na taverna"),
                         kInstante));
    // This option holds an ampersand and angle brackets, which must come back as the same
    // characters and not as markup or escapes.
    EXPECT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmQuiz/GridResp"), QStringLiteral("Sal & Pimenta <R1>"),
                         kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmQuiz/MemoPergunta")), "Onde jogaremos?");
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmQuiz")));
}

}  // namespace noite

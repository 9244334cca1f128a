// The evening's attacks that come from the visit: a weapon bought in the town's shop and
// swung at once, checked on the roller's screen, on the master's copy, which receives and
// applies it, and in what the server stored.

#include "NoiteDeJogo.h"

namespace noite {

namespace ataquesloja {

const std::string kCripta = " FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'";

// A key of the settings' [Config] set to a value, or taken out for none.
std::string Regra(std::string doc, const std::string &chave, const std::string &valor)
{
    const std::string fim = doc.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    doc = std::regex_replace(doc, std::regex("(^|\\n)" + chave + "=[^\\r\\n]*(\\r?\\n|$)"), "$1");
    if (valor.empty())
        return doc;
    const std::size_t secao = doc.find("[Config]");
    if (secao == std::string::npos)
        return "[Config]" + fim + chave + "=" + valor + fim + doc;
    const std::size_t linha = doc.find('\n', secao);
    doc.insert(linha == std::string::npos ? doc.size() : linha + 1, chave + "=" + valor + fim);
    return doc;
}

std::string ValorDe(const std::string &doc, const std::string &chave)
{
    std::smatch m;
    return std::regex_search(doc, m, std::regex("(^|\\n)" + chave + "=([^\\r\\n]*)")) ? m[2].str() : std::string();
}

QStringList Tipos(Copia &c)
{
    QStringList tipos;
    for (const QJsonValue &t : c.Descreve(QStringLiteral("FrmRolagens/CmbRola")).value("itens").toArray())
        tipos << t.toString();
    return tipos;
}


// The player's copy back at the hub, whatever an earlier step left open.
testing::AssertionResult NoHub(Copia &j)
{
    for (const QString &janela : {QStringLiteral("FrmRolagens"), QStringLiteral("FrmAcoes"), QStringLiteral("FrmLocais")})
        if (j.Descreve(janela).value("visivel").toBool())
            if (auto r = j.Fecha(janela); !r)
                return r;
    for (int vez = 0; vez < 4; ++vez) {
        if (j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, vez == 0 ? 1000 : kInstante))
            return testing::AssertionSuccess();
        if (auto r = j.Clica(QStringLiteral("*/BtnClose")); !r)
            return r;
        if (auto r = j.Espera(QStringLiteral("ocioso"), {}); !r)
            return r;
    }
    return j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante);
}

}  // namespace ataquesloja

// Mirela, the cleric made by hand, notes ten gold pieces, buys a light mace in the party's
// town and, without closing her sheet, attacks the goblin with it: the new weapon is among
// her attacks at once with her own numbers, a cleric 5 (base +3) with Str 12 (+1): +4 and
// 1d6+1. A 15 on the die hits the goblin; a 1 on the d6 takes 2 hit points, which the
// master's copy applies to its row.
TEST_F(NoiteDeJogo, MirelaCompraUmaMacaLeveNaLojaEAtacaComElaSemFecharAFicha)
{
    using namespace ataquesloja;
    Copia &m = *mestre, &j = *jogador;
    const QString maca = QStringLiteral("Maça Leve");
    const std::string mirela = "(SELECT ID FROM campanha.personagem WHERE NOME = 'Mirela')";
    const std::string cidade = Guardado("SELECT ID_CIT" + kCripta);
    ASSERT_FALSE(cidade.empty()) << "the party's town";
    // The campaign buys in its shops; a smithy of the town sells light maces.
    const auto grava = [&](const std::string &doc) {
        servidor->sql("UPDATE campanha.campanha SET CONFIGS = '" + std::regex_replace(doc, std::regex("'"), "''") +
                      "' WHERE NOME = '" + kCampanha.toStdString() + "'");
    };
    const std::string configs = Guardado("SELECT CONFIGS" + kCripta);
    const std::string compraAntes = ValorDe(configs, "Compra");
    grava(Regra(configs, "Compra", "Loja"));
    servidor->sql("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM, CONFIG) SELECT ID, ID_USU, " +
                  cidade + ", 'Ferreiro', 'Forja do Martelo', 0, '[Geral]\nTipo=Ferreiro\nNome=Forja do Martelo\n"
                  "[Itens]\nPreço=100%\nQTDE=1\n1=Maça Leve|3|44|5.00|2.00|Arma||\n'" + kCripta);
    const std::string loja = Guardado("SELECT ID FROM campanha.local WHERE NOME = 'Forja do Martelo'");
    struct Desfaz {
        std::function<void()> f;
        ~Desfaz() { f(); }
    } desfaz{[&] {
        grava(Regra(Guardado("SELECT CONFIGS" + kCripta), "Compra", compraAntes));
        servidor->sql("DELETE FROM campanha.local WHERE ID = " + loja);
    }};

    // The master's tracker holds the goblin; his hit points as they stand.
    ASSERT_TRUE(Rastreador(m));
    ASSERT_TRUE(Poe(m, QStringLiteral("BtnPDM"), QStringLiteral("Goblin A")));
    // The tracker may still be filling its grid after the listing.
    QString pvAntes;
    ASSERT_TRUE(AteQue(m, [&] { return !(pvAntes = NaGrade(m, QStringLiteral("Goblin A"), QStringLiteral("*PV"))).isEmpty(); }))
        << Combatentes(m);

    // Her sheet, then her items: ten gold pieces, and the smithy's mace.
    ASSERT_TRUE(NoHub(j));
    ASSERT_TRUE(FichaDe(j, QStringLiteral("Mirela")));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmItens/BtnITMREC"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnITMREC")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbItens"), QStringLiteral("Outras (Entradas)")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmItens/EdtITMQDT"), QStringLiteral("10")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnSetITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnAddITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Forja do Martelo"),
                         kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Forja do Martelo")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmLocais/BtnEscolher")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmLocais/GridItens"), maca, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/LbQTD")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmLocais/GridItens"), maca));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmLocais/EdtQTD"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmLocais/BtnComprar")));
    ASSERT_TRUE(Ciente(j, QStringLiteral("Item Adicionado Com Sucesso")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT printf('%.0f|%.2f|', QTDE, VALOR) || ORIGEM || SOMA FROM campanha.itens WHERE ITEM ="
                       " 'Maça Leve' AND ID_PER = " + mirela),
              "1|5.00|CS");
    ASSERT_TRUE(j.Fecha(QStringLiteral("FrmLocais")));
    ASSERT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmItens/GridITM"), maca, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));

    // At once, from her actions: the mace with her numbers, and only her weapons.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTACT")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes"), QStringLiteral("Mirela"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnATQ")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAcoes/LbTitulo"), QStringLiteral("Ações de Ataques"),
                         kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/@Ataque Corpo a Corpo")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnConfirma")));
    ASSERT_TRUE(AteQue(j, [&] { return Tipos(j).join(QStringLiteral("|")).contains(maca); }, kInstante))
        << Tipos(j).join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(EscolheArma(j, maca));
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD20")).trimmed(), QStringLiteral("4"));
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtQD6")).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD6")).trimmed(), QStringLiteral("1"));
    EXPECT_FALSE(Tipos(j).join(QStringLiteral("|")).contains(QStringLiteral("Espada Longa")))
        << Tipos(j).join(QStringLiteral(" | ")).toStdString();

    // The blow on the goblin reaches the master's copy, which applies the mace's damage.
    ASSERT_TRUE(SoOAlvo(j, QStringLiteral("Goblin A")));
    ASSERT_TRUE(RolaComOsDados(j, QStringLiteral("15"), QStringLiteral("1")));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMensagensJogadores/MemoMensagens"),
                         QStringLiteral("digitou manualmente")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMensagensJogadores/BtnMensagensLidas")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDano/BtnTotal")));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmDano/LbTotal"), QStringLiteral("DANO 2 "), kInstante))
        << m.Le(QStringLiteral("FrmDano/LbTotal")).toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDano/BtnTotal")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmDano")));
    QString pvDepois;
    EXPECT_TRUE(AteQue(m, [&] {
        pvDepois = NaGrade(m, QStringLiteral("Goblin A"), QStringLiteral("*PV"));
        return PvAtual(pvDepois) == PvAtual(pvAntes) - 2;
    })) << pvAntes.toStdString() << " -> " << pvDepois.toStdString() << Combatentes(m);

    ASSERT_TRUE(j.Clica(QStringLiteral("FrmRolagens/BtnClose")));
    if (j.Descreve(QStringLiteral("FrmAcoes")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnClose")));
    ASSERT_TRUE(VoltaAoHub(j));
    ASSERT_TRUE(Rastreador(m));
}

}  // namespace noite

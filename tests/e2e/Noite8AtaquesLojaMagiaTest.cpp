// The evening's attacks that come from the visit and from spells: a spell whose save decides
// a condition, and a weapon bought in the town's shop and swung at once; each checked on the
// roller's screen, on the master's copy, which receives and applies it, and in what the
// server stored.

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

// A combatant listed by the tracker's "PDJ" or "PDM" button, unless it is there already.
testing::AssertionResult Poe(Copia &m, const QString &botao, const QString &nome)
{
    if (!NaGrade(m, nome, QStringLiteral("Nome")).isEmpty())
        return testing::AssertionSuccess();
    if (auto r = m.Clica(QStringLiteral("FrmINI/") + botao); !r)
        return r;
    if (auto r = m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmINI/GridPDM"), nome, kInstante); !r)
        return r;
    if (auto r = m.Escolhe(QStringLiteral("FrmINI/GridPDM"), nome); !r)
        return r;
    return m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmINI/Grid"), nome, kInstante);
}

// Whether a row of a target grid is marked ("»") for `nome`.
bool Marcado(Copia &j, const QString &grade, const QString &nome)
{
    for (const QStringList &l : j.Linhas(grade))
        if (l.value(1).startsWith(nome) && l.value(0) == QStringLiteral("»"))
            return true;
    return false;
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

// Mirela casts Sound Burst at the goblin: a cleric 5 with Wis 17 makes its save DC 15. The
// dice form rolls the spell's 1d8 and labels the spell-resistance die d20; the master's copy
// asks the goblin's own Fortitude save (+3: base +2, Con 12), shows no attack roll, and the
// goblin, failing it with a 2, takes the 2 the die gave and keeps the spell's one-round
// stunned record.
TEST_F(NoiteDeJogo, MirelaConjuraExplosaoSonoraEOGoblinFalhaNaFortitude)
{
    using namespace ataquesloja;
    Copia &m = *mestre, &j = *jogador;
    ASSERT_TRUE(Rastreador(m));
    ASSERT_TRUE(Poe(m, QStringLiteral("BtnPDM"), QStringLiteral("Goblin A")));
    const QString pvAntes = NaGrade(m, QStringLiteral("Goblin A"), QStringLiteral("*PV"));

    ASSERT_TRUE(NoHub(j));
    ASSERT_TRUE(FichaDe(j, QStringLiteral("Mirela")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFichas/BtnTMAG")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/CmbClasse"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmMagias/CmbClasse"), QStringLiteral("Clérigo")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/CmbCIR"), {}, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmMagias/CmbCIR"), QStringLiteral("2")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Explosão Sonora"),
                         kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Explosão Sonora")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/LayAlvos"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridPlays"), QStringLiteral("Goblin A"),
                         kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmMagias/GridPlays"), QStringLiteral("Goblin A")));
    EXPECT_TRUE(AteQue(j, [&] { return Marcado(j, QStringLiteral("FrmMagias/GridPlays"), QStringLiteral("Goblin A")); },
                       kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmMagias/BtnConJurar")));
    // Cast without preparing it: she goes on, and the master is told.
    if (j.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("não está na lista de magias preparadas"), 3000))
        ASSERT_TRUE(j.Responde(QStringLiteral("não está na lista de magias preparadas"), QStringLiteral("Sim")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmRolagens/MenResult"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmRolagens/MenResult"), QStringLiteral("1d8"), kInstante))
        << j.Le(QStringLiteral("FrmRolagens/MenResult")).toStdString();
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/BtnD22")), QStringLiteral("d20"));
    ASSERT_TRUE(RolaComOsDados(j, QStringLiteral("10"), QStringLiteral("2")));

    // The master's copy: no attack roll to miss, the goblin's own Fortitude, failed with a 2.
    if (m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMensagensJogadores/MemoMensagens"),
                 QStringLiteral("digitou manualmente"), kInstante))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMensagensJogadores/BtnMensagensLidas")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmTeste/BtnSort"), {}, kInstante))
        << m.Janelas().join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(m.Le(QStringLiteral("FrmTeste/LbCD")), QStringLiteral("CD do Teste 15"));
    EXPECT_EQ(m.Le(QStringLiteral("FrmTeste/EdtBon")).trimmed(), QStringLiteral("3"));
    const QString recebido = m.Le(QStringLiteral("FrmDano/LbTotal"));
    EXPECT_TRUE(recebido.contains(QStringLiteral("DANO 2 "))) << recebido.toStdString();
    EXPECT_FALSE(recebido.contains(QStringLiteral("FALHA NO ATAQUE"))) << recebido.toStdString();
    EXPECT_FALSE(recebido.contains(QStringLiteral("999"))) << recebido.toStdString();
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmTeste/EdtManual"), QStringLiteral("2")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmTeste/BtnSort")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The result, then the test closes by itself after its countdown.
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmTeste/LbResult"), QStringLiteral("2+3 = 5 (Fracasso)"),
                         kInstante))
        << m.Le(QStringLiteral("FrmTeste/LbResult")).toStdString();
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmTeste"), {}, kInstante * 4));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDano/BtnTotal"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDano/BtnTotal")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmDano"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));

    // The goblin's row loses the 2, and the server keeps the spell's failed-save effect on the
    // goblin for its one round.
    QString pvDepois;
    EXPECT_TRUE(AteQue(m, [&] {
        pvDepois = NaGrade(m, QStringLiteral("Goblin A"), QStringLiteral("*PV"));
        return PvAtual(pvDepois) == PvAtual(pvAntes) - 2;
    })) << pvAntes.toStdString() << " -> " << pvDepois.toStdString() << Combatentes(m);
    const std::string efeito = "FROM campanha.ativos WHERE TIPO LIKE 'CRI%' AND ACAO LIKE '%Explosão Sonora%'";
    EXPECT_TRUE(AteQue(m, [&] { return Guardado("SELECT RODS - RODADA " + efeito) == "1"; }))
        << Guardado("SELECT group_concat(TIPO || ':' || ACAO || ':' || BENEFICIOS || ':' || RODADA || ':' || RODS, ' ## ')"
                    " FROM campanha.ativos");
    EXPECT_NE(Guardado("SELECT BENEFICIOS " + efeito).find("<STS>130|"), std::string::npos);
    // The row is the stunned condition's record only: the goblin's numbers are the tracker's
    // own, so the next chapters find it as it was.
    servidor->sql("DELETE " + efeito);

    // Both back where the next chapter starts.
    ASSERT_TRUE(NoHub(j));
    ASSERT_TRUE(Rastreador(m));
}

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
    const QString pvAntes = NaGrade(m, QStringLiteral("Goblin A"), QStringLiteral("*PV"));
    ASSERT_FALSE(pvAntes.isEmpty()) << Combatentes(m);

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
                         QStringLiteral("digitou manualmente"), kInstante));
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
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
    ASSERT_TRUE(Rastreador(m));
}

}  // namespace noite

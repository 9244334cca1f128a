// The evening's spell with a save and a condition: Mirela's Sound Burst on the master's
// goblin, checked on the caster's dice form, on the master's copy, which asks the goblin's
// save and applies the damage and the stun, and in what the server stored.

#include "NoiteDeJogo.h"

namespace noite {

namespace magiasonora {

// Whether a row of a target grid is marked ("»") for `nome`.
bool Marcado(Copia &c, const QString &grade, const QString &nome)
{
    for (const QStringList &l : c.Linhas(grade))
        if (l.value(1).startsWith(nome) && l.value(0) == QStringLiteral("»"))
            return true;
    return false;
}

// The goblin's effects the server keeps, for a failure's report.
std::string Efeitos(const std::function<std::string(const std::string &)> &guardado)
{
    return guardado("SELECT group_concat(coalesce(ORG, '-') || ':' || TIPO || ':' || ID_AÇA || ':' || ACAO || ':' ||"
                    " BENEFICIOS || ':' || RODADA || ':' || RODS, ' ## ') FROM campanha.ativos WHERE TIPO LIKE 'CRI%'");
}

}  // namespace magiasonora

// Mirela casts Sound Burst at the goblin: a cleric 5 with Wis 17 makes its save DC 15. The
// dice form is ready with the spell's 1d8 and her caster level against spell resistance on
// the second d20; the master's copy asks the goblin's own Fortitude save (+3: base +2, Con
// 12), shows no attack roll, and the goblin, failing it with a 2, takes the 2 the die gave and
// is stunned for the spell's one round.
TEST_F(NoiteDeJogo, MirelaConjuraExplosaoSonoraEOGoblinFalhaNaFortitude)
{
    using namespace magiasonora;
    Copia &m = *mestre, &j = *jogador;
    const QString goblin = QStringLiteral("Goblin A");
    ASSERT_TRUE(Rastreador(m));
    ASSERT_TRUE(Poe(m, QStringLiteral("BtnPDM"), goblin));
    // The tracker may still be filling its grid after the listing.
    QString pvAntes;
    ASSERT_TRUE(AteQue(m, [&] { return !(pvAntes = NaGrade(m, goblin, QStringLiteral("*PV"))).isEmpty(); }))
        << Combatentes(m);
    // His armour class on the target list, which the tracker keeps with his effects.
    const std::string caAlvo = "SELECT CA FROM campanha.alvos WHERE NOME LIKE 'Goblin A%'";
    const std::string caAntes = Guardado(caAlvo);
    EXPECT_EQ(caAntes, "15 T:12 S:14");

    // Her spells, the second circle of her cleric's list, the goblin marked as the target.
    ASSERT_TRUE(FichaDe(j, QStringLiteral("Mirela")));
    FechaAvulsas(j);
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
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridPlays"), goblin, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmMagias/GridPlays"), goblin));
    ASSERT_TRUE(AteQue(j, [&] { return Marcado(j, QStringLiteral("FrmMagias/GridPlays"), goblin); }, kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmMagias/BtnConJurar")));
    // Cast without preparing it: she goes on, and the master is told.
    if (j.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("Deseja prosseguir?"), 3000))
        ASSERT_TRUE(j.Responde(QStringLiteral("Deseja prosseguir?"), QStringLiteral("Sim")));

    // The dice form, ready to roll: the spell's 1d8, her caster level 5 on the second d20
    // against spell resistance, and the Fortitude save at DC 15 that halves nothing.
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmRolagens/MenResult"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Le(QStringLiteral("FrmRolagens/MenResult")).contains(QStringLiteral("1d8")))
        << j.Le(QStringLiteral("FrmRolagens/MenResult")).toStdString();
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtQD8")).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtQD20")).trimmed(), QString()) << "no attack roll";
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/BtnD22")), QStringLiteral("d20"));
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/LbD22")), QStringLiteral("Vencer RM"));
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtQD22")).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD22")).trimmed(), QStringLiteral("5"));
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/CmbTST")), QStringLiteral("FORT"));
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtCD")).trimmed(), QStringLiteral("15"));
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/CmbEFT")), QStringLiteral("Parcial"));
    ASSERT_TRUE(RolaComOsDados(j, QStringLiteral("10"), QStringLiteral("2")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Le(QStringLiteral("FrmRolagens/MenResult")).contains(QStringLiteral("Dano: 2 Rolado Manualmente = 2")))
        << j.Le(QStringLiteral("FrmRolagens/MenResult")).toStdString();

    // The master's copy: the warning of typed dice, then the goblin's own Fortitude, failed
    // with a 2, over the damage form, which shows no attack roll to miss.
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMensagensJogadores/MemoMensagens"),
                         QStringLiteral("digitou manualmente")))
        << m.Janelas().join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMensagensJogadores/BtnMensagensLidas")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmTeste/BtnSort")))
        << m.Janelas().join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(m.Le(QStringLiteral("FrmTeste/LbTeste")), QStringLiteral("Teste de Fortitude"));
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

    // The goblin's row loses the 2; the server keeps the spell's failed-save effect on the
    // goblin, with the stun it names, for the spell's one round.
    QString pvDepois;
    EXPECT_TRUE(AteQue(m, [&] {
        pvDepois = NaGrade(m, goblin, QStringLiteral("*PV"));
        return PvAtual(pvDepois) == PvAtual(pvAntes) - 2;
    })) << pvAntes.toStdString() << " -> " << pvDepois.toStdString() << Combatentes(m);
    const std::string magia = " FROM campanha.ativos WHERE TIPO LIKE 'CRI%' AND ACAO LIKE '%Explosão Sonora%'";
    EXPECT_TRUE(AteQue(m, [&] { return Guardado("SELECT RODS - RODADA" + magia) == "1"; })) << Efeitos(Guardado);
    EXPECT_NE(Guardado("SELECT BENEFICIOS" + magia).find("<STS>130|"), std::string::npos) << Efeitos(Guardado);
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.ativos WHERE TIPO LIKE 'CRI%' AND ID_AÇA = '130'"), "1")
        << Efeitos(Guardado);
    // Stunned, the goblin loses his Dexterity bonus (+1) and takes -2: what his stat block
    // shows the master and what the target list gives the next attacker.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), goblin));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/WBMonstro"), QStringLiteral("CA: 12 Toque: 9 Surpresa: 12"),
                         kInstante))
        << m.Le(QStringLiteral("FrmINI/WBMonstro")).left(400).toStdString();
    EXPECT_TRUE(AteQue(m, [&] { return Guardado(caAlvo) == "12 T:9 S:12"; }, kInstante)) << Guardado(caAlvo);

    // The master ends both from the goblin's actions, so the chapters after this one find
    // him as he was.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnAcoes")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAcoes/BtnATV"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // His list of active effects holds the spell and the stun, each with its one round.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmAcoes/BtnATV")));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes/lbGrid"), QStringLiteral("Atordoado"), kInstante))
        << m.Le(QStringLiteral("FrmAcoes/lbGrid")).toStdString();
    const QString ativas = m.Le(QStringLiteral("FrmAcoes/lbGrid"));
    EXPECT_TRUE(ativas.contains(QStringLiteral("Explosão Sonora (Magia)"))) << ativas.toStdString();
    EXPECT_EQ(ativas.count(QStringLiteral("Restam: 1 Rodada")), 2) << ativas.toStdString();
    for (const QString &efeito : {QStringLiteral("Atordoado"), QStringLiteral("Explosão Sonora (Magia)")}) {
        SCOPED_TRACE(efeito.toStdString());
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmAcoes/BtnATV")));
        ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
        if (!m.Le(QStringLiteral("FrmAcoes/lbGrid")).contains(efeito))
            continue;
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmAcoes/@") + efeito)) << m.Le(QStringLiteral("FrmAcoes/lbGrid")).toStdString();
        ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmAcoes/LbAtivar"), QStringLiteral("Desativar"), kInstante));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmAcoes/BtnConfirma")));
    }
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    std::string restam;
    EXPECT_TRUE(AteQue(m, [&] {
        restam = Guardado("SELECT COUNT(*) FROM campanha.ativos WHERE TIPO LIKE 'CRI%'");
        return restam == "0";
    })) << Efeitos(Guardado) << "\n" << m.Le(QStringLiteral("FrmAcoes/lbGrid")).toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmAcoes/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), goblin));
    EXPECT_TRUE(AteQue(m, [&] { return Guardado(caAlvo) == caAntes; }, kInstante)) << Guardado(caAlvo) << " / " << caAntes;

    // Both back where the next chapter starts: the player leaves the dice form and the
    // spells page for the sheet, and the sheet for the hub.
    ASSERT_TRUE(j.Fecha(QStringLiteral("FrmRolagens")));
    if (j.Descreve(QStringLiteral("FrmMagias")).value("visivel").toBool()) {
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmMagias/BtnClose")));
        ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
    }
    ASSERT_TRUE(VoltaAoHub(j));
    ASSERT_TRUE(Rastreador(m));
}

}  // namespace noite

// The evening's attacks, each attacker with its own numbers: a table of who attacks with
// what, checked on the roller's screen, on the target's copy and in what the server stored.

#include "NoiteDeJogo.h"

#include <cstdlib>
#include <tuple>

namespace noite {

namespace ataques {


testing::AssertionResult FichaDoKael(Copia &j)
{
    return FichaDe(j, QStringLiteral("Kael"));
}

// Kael's combat summary as the server keeps it in the combat document.
std::string ResumoGuardado(const std::function<std::string(const std::string &)> &guardado)
{
    const std::string kael = guardado("SELECT ID FROM campanha.personagem WHERE NOME = 'Kael'");
    const std::string doc = guardado("SELECT INICIATIVAS FROM campanha.campanha");
    const size_t i = doc.find("PDJ_" + kael + "=");
    return i == std::string::npos ? std::string() : doc.substr(i, doc.find('\r', i) - i);
}

QStringList Tipos(Copia &c)
{
    QStringList tipos;
    for (const QJsonValue &t : c.Descreve(QStringLiteral("FrmRolagens/CmbRola")).value("itens").toArray())
        tipos << t.toString();
    return tipos;
}

}  // namespace ataques

// Each row: the attacker the master names on the tracker, the sheet she opened before, the
// weapon, and what the stat block gives it (to hit, damage dice and bonus), as the SRD has it.
// The goblin's morningstar is +2 (base +1, Small +1, Str 11) for 1d6; opening Kael's sheet
// first (a fighter's longsword, +3 and 1d8+2) changes none of it.
TEST_F(NoiteDeJogo, AMestraAtacaComCadaCriaturaComOsSeusProprioNumeros)
{
    Copia &m = *mestre, &j = *jogador;
    struct Linha {
        const char *atacante;   // the tracker row that rolls
        const char *fichaAntes; // a character whose sheet the master opened first ("" none)
        const char *arma;       // the attack kind chosen
        const char *alheias;    // a weapon of that character that must not be listed
        const char *acerto;     // EdtSD20
        const char *dado;       // the damage die's row ("EdtQD6")
        const char *dano;       // its bonus
        const char *alvo;       // a character the blow is rolled on ("" none)
        const char *dadoRolado; // the damage die as the master says it fell
        int perde;              // the hit points the target loses
    };
    const Linha linhas[] = {
        {"Goblin A", "", "Maça-Estrela", "Espada Longa", "2", "6", "0", "", "", 0},
        // A 3 on the d6 and the goblin's Str 11: 3, never Kael's own +2.
        {"Goblin A", "Kael", "Maça-Estrela", "Espada Longa", "2", "6", "0", "Kael", "3", 3},
        // The quick-created fighter rolled from his row: the longsword +3 (base +1, Str +2) for
        // 1d8+2, the shortbow +2 (Dex +1) for 1d6 with no Strength.
        {"Kael", "", "Espada Longa", "Maça-Estrela", "3", "8", "2", "", "", 0},
        {"Kael", "", "Arco Curto", "Maça-Estrela", "2", "6", "0", "", "", 0},
        // And the goblin after him rolls its own line again.
        {"Goblin A", "", "Maça-Estrela", "Arco Curto", "2", "6", "0", "", "", 0},
    };
    // Kael's sheet is open on the player's copy, from his list: it hears the master's attacks.
    ASSERT_TRUE(ataques::FichaDoKael(j));
    ASSERT_TRUE(Rastreador(m));
    ASSERT_TRUE(Poe(m, QStringLiteral("BtnPDJ"), QStringLiteral("Kael")));
    ASSERT_TRUE(Poe(m, QStringLiteral("BtnPDM"), QStringLiteral("Goblin A")));
    // The quick-created fighter's row shows what his sheet computed and stored for the combat:
    // Dex 13 is +1 to initiative, scale mail and a heavy shield make AC 17, Str 15.
    {
        SCOPED_TRACE(Combatentes(m));
        EXPECT_EQ(NaGrade(m, QStringLiteral("Kael"), QStringLiteral("INI")).trimmed(), QStringLiteral("1"));
        EXPECT_TRUE(NaGrade(m, QStringLiteral("Kael"), QStringLiteral("CA")).startsWith(QStringLiteral("17 ")))
            << NaGrade(m, QStringLiteral("Kael"), QStringLiteral("CA")).toStdString();
        EXPECT_EQ(NaGrade(m, QStringLiteral("Kael"), QStringLiteral("*FOR")).trimmed(), QStringLiteral("15"));
        EXPECT_EQ(NaGrade(m, QStringLiteral("Kael"), QStringLiteral("*DES")).trimmed(), QStringLiteral("13"));
        const std::string linha = ataques::ResumoGuardado(Guardado);
        ASSERT_FALSE(linha.empty());
        EXPECT_NE(linha.find("<INI>1</INI>"), std::string::npos) << linha.substr(0, 300);
        EXPECT_NE(linha.find("<CA>17 "), std::string::npos) << linha.substr(0, 300);
    }
    for (const Linha &l : linhas) {
        SCOPED_TRACE(std::string(l.atacante) + " after " + l.fichaAntes);
        if (*l.fichaAntes) {
            // The master opens the character's sheet from the tracker, and comes back to it.
            ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), QLatin1String(l.fichaAntes)));
            ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmINI/BtnFicha"), {}, kInstante));
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnFicha")));
            ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QLatin1String(l.fichaAntes),
                                 kInstante * 2));
            ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmCamPer/BtnClose")));
            ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
            ASSERT_TRUE(Rastreador(m));
        }
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), QLatin1String(l.atacante)));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnRola")));
        ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmRolagens/BtnSort"), {}, kInstante));
        // Before the combat starts the form opens on the other rolls: the attacks' button.
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnAtc")));
        ASSERT_TRUE(EscolheArma(m, QString::fromUtf8(l.arma)))
            << ataques::Tipos(m).join(QStringLiteral(" | ")).toStdString();
        // Only the attacker's own weapons are listed.
        EXPECT_FALSE(ataques::Tipos(m).join(QStringLiteral("|")).contains(QLatin1String(l.alheias)))
            << ataques::Tipos(m).join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(m.Le(QStringLiteral("FrmRolagens/EdtSD20")).trimmed(), QLatin1String(l.acerto));
        EXPECT_EQ(m.Le(QStringLiteral("FrmRolagens/EdtQD") + QLatin1String(l.dado)).trimmed(), QStringLiteral("1"));
        EXPECT_EQ(m.Le(QStringLiteral("FrmRolagens/EdtSD") + QLatin1String(l.dado)).trimmed(), QLatin1String(l.dano));
        if (*l.alvo) {
            // The blow reaches the target's copy, which applies exactly the attacker's damage.
            const std::string pv = "SELECT PV FROM campanha.personagem WHERE NOME = '" + std::string(l.alvo) + "'";
            const int antes = std::stoi(Guardado(pv));
            ASSERT_TRUE(SoOAlvo(m, QLatin1String(l.alvo)));
            // An 18 (+2 is 20) hits his AC 17 and threatens no critical, whose confirmation rolls.
            ASSERT_TRUE(RolaComOsDados(m, QStringLiteral("18"), QLatin1String(l.dadoRolado)));
            ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDano/BtnTotal")));
            EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmDano/LbTotal"),
                                 QStringLiteral("DANO %1 ").arg(l.perde), kInstante));
            ASSERT_TRUE(j.Clica(QStringLiteral("FrmDano/BtnTotal")));
            ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmDano")));
            EXPECT_TRUE(AteQue(j, [&] { return std::stoi(Guardado(pv)) == antes - l.perde; }))
                << "stored: " << Guardado(pv) << ", before: " << antes;
        }
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnClose")));
    }
    // The player leaves Kael's window for the hub, where the next chapter starts.
    ASSERT_TRUE(VoltaAoHub(j));
}

// Kael is stunned for two rounds on his own copy: his list counts the rounds left and the
// server keeps the effect with its two rounds. Leaving his actions, his sheet stores its
// combat summary with AC 14 (his 17 less the stun's -2 and his Dexterity bonus), and the
// master's row shows that once she refreshes her tracker; ended by the player, the effect is
// gone from the server and his row is back at 17.
TEST_F(NoiteDeJogo, UmEfeitoDeKaelApareceNaLinhaDaMestraEAcabaQuandoEleDesativa)
{
    Copia &m = *mestre, &j = *jogador;
    const std::string kael = Guardado("SELECT ID FROM campanha.personagem WHERE NOME = 'Kael'");
    const std::string efeito =
        "SELECT RODS - RODADA FROM campanha.ativos WHERE ACAO LIKE '%Atordoado%' AND ID_PER = " + kael;
    // The armour class his sheet last stored for the combat.
    const auto caGuardada = [] {
        const std::string resumo = ataques::ResumoGuardado(Guardado);
        const size_t ca = resumo.find("<CA>");
        return ca == std::string::npos ? 0 : std::atoi(resumo.c_str() + ca + 4);
    };
    const auto linhaDaMestra = [&m](int ca) {
        QString vista;
        const bool ok = AteQue(m, [&] {
            if (!m.Clica(QStringLiteral("FrmINI/BtnRefresh")) || !m.Espera(QStringLiteral("ocioso"), {}))
                return false;
            vista = NaGrade(m, QStringLiteral("Kael"), QStringLiteral("CA"));
            return vista.startsWith(QString::number(ca) + QLatin1Char(' '));
        });
        return ok ? testing::AssertionSuccess()
                  : testing::AssertionFailure() << "Kael's AC on the master's row: " << vista.toStdString() << ", not "
                                                << ca;
    };
    const auto acoes = [&j] {
        if (auto r = j.Clica(QStringLiteral("*/BtnTACT")); !r)
            return r;
        if (auto r = j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes"), QStringLiteral("Kael"), kInstante); !r)
            return r;
        return j.Espera(QStringLiteral("ocioso"), {});
    };
    ASSERT_TRUE(ataques::FichaDoKael(j));
    ASSERT_TRUE(Rastreador(m));
    ASSERT_TRUE(Poe(m, QStringLiteral("BtnPDJ"), QStringLiteral("Kael")));
    ASSERT_TRUE(linhaDaMestra(17));

    ASSERT_TRUE(acoes());
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnSTS")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/@Atordoado")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmAcoes/EdtRodadas"), QStringLiteral("2")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnConfirma")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnATV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes/lbGrid"), QStringLiteral("Restam: 2 Rodadas"),
                         kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado(efeito), "2");
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnClose")));
    int atordoado = 0;
    EXPECT_TRUE(AteQue(j, [&] {
        atordoado = caGuardada();
        return atordoado == 14;
    })) << ataques::ResumoGuardado(Guardado).substr(0, 300);
    EXPECT_TRUE(linhaDaMestra(atordoado));

    // The player ends it from his list of active effects.
    ASSERT_TRUE(acoes());
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnATV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes/lbGrid"), QStringLiteral("Atordoado"), kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/@Atordoado")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAcoes/LbAtivar"), QStringLiteral("Desativar"), kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnConfirma")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    // No row is left for it ("<none>").
    std::string depois;
    EXPECT_TRUE(AteQue(j, [&] {
        depois = Guardado(efeito);
        return depois.empty() || depois == "<none>";
    })) << depois;
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnClose")));
    EXPECT_TRUE(AteQue(j, [&] { return caGuardada() == 17; })) << ataques::ResumoGuardado(Guardado).substr(0, 300);
    EXPECT_TRUE(linhaDaMestra(17));

    // The player goes back to the hub, where the next chapter starts.
    ASSERT_TRUE(VoltaAoHub(j));
}

// The master gives Mirela, the cleric made by hand, a heavy mace while her sheet is closed;
// opened, her melee attack offers it with her own numbers: a cleric 5 (base +3) with Str 12
// (+1) hits at +4 for 1d8+1.
TEST_F(NoiteDeJogo, MirelaAtacaComAMacaQueGanhouDepoisDeMontada)
{
    Copia &m = *mestre, &j = *jogador;
    const QString maca = QStringLiteral("Maça Pesada");
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnItens"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnItens")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnNewCst"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnNewCst")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDescricao/EdtContendo"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmDescricao/EdtContendo"), maca));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/CmbItemCla"), QStringLiteral("Todas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnListar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmDescricao/Grid"), maca, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/Grid"), maca));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnEscolher")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridCustom"), maca, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCampanha/GridCustom"), maca));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/RbGratis")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCampanha/CmbPDJItm"), QStringLiteral("Mirela")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnEnviaITM")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Item Enviado para o Jogador: Mirela")));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.itens WHERE ITEM = 'Maça Pesada' AND ID_PER = "
                       "(SELECT ID FROM campanha.personagem WHERE NOME = 'Mirela')"),
              "1");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaItens")));

    ASSERT_TRUE(FichaDe(j, QStringLiteral("Mirela")));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTACT")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes"), QStringLiteral("Mirela"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnATQ")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAcoes/LbTitulo"), QStringLiteral("Ações de Ataques"),
                         kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/@Ataque Corpo a Corpo")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnConfirma")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmRolagens/CmbRola"), maca, kInstante))
        << ataques::Tipos(j).join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(EscolheArma(j, maca));
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD20")).trimmed(), QStringLiteral("4"));
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtQD8")).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD8")).trimmed(), QStringLiteral("1"));
    // Kael's weapons are not hers.
    EXPECT_FALSE(ataques::Tipos(j).join(QStringLiteral("|")).contains(QStringLiteral("Espada Longa")))
        << ataques::Tipos(j).join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmRolagens/BtnClose")));
    if (j.Descreve(QStringLiteral("FrmAcoes")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnClose")));

    // Both go back where the next chapter starts: the player at the hub, the master at her tracker.
    ASSERT_TRUE(VoltaAoHub(j));
    ASSERT_TRUE(Rastreador(m));
}

}  // namespace noite

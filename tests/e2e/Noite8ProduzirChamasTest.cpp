// A touch spell among the evening's attacks: Iara, the druid 5 of the quick creation, casts
// Produce Flame from her spells page and strikes the master's combatants with the flame in
// her hand, checked on the roller's screen, on the master's copy and in what the server stored.

#include "NoiteDeJogo.h"

#include <algorithm>

namespace noite {

namespace produzirchamas {

const QString kDruida = QStringLiteral("Iara");
const QString kMagia = QStringLiteral("Produzir Chamas");
// The flame is listed among her attacks as the weapon its spell names, after the touch attacks.
const QString kChama = QStringLiteral("000_Ataque Desarmado");
const QString kTropa = QString::fromUtf8("Guarda do Portão");

// The troop's member with the most hit points left (the tracker's "TRP" rows): a blow of a
// few points leaves it standing.
QString MaisInteiro(Copia &m)
{
    const QList<QStringList> linhas = m.Linhas(QStringLiteral("FrmINI/Grid"));
    const QStringList t = linhas.value(0);
    const int nome = t.indexOf(QStringLiteral("Nome")), tp = t.indexOf(QStringLiteral("TP")),
              pv = t.indexOf(QStringLiteral("*PV"));
    QString melhor;
    int mais = -999;
    for (const QStringList &l : linhas.mid(1))
        if (l.value(tp) == QLatin1String("TRP") && PvAtual(l.value(pv)) > mais) {
            mais = PvAtual(l.value(pv));
            melhor = l.value(nome);
        }
    return melhor;
}

QStringList Tipos(Copia &c)
{
    QStringList tipos;
    for (const QJsonValue &t : c.Descreve(QStringLiteral("FrmRolagens/CmbRola")).value("itens").toArray())
        tipos << t.toString();
    return tipos;
}

// The tracker's cell of a combatant whose name holds `nome` (one struck down carries its
// state before its name, "Morto - Goblin A").
QString Celula(Copia &m, const QString &nome, const QString &titulo)
{
    const QList<QStringList> linhas = m.Linhas(QStringLiteral("FrmINI/Grid"));
    const QStringList t = linhas.value(0);
    const int n = t.indexOf(QStringLiteral("Nome")), v = t.indexOf(titulo);
    for (const QStringList &l : linhas.mid(1))
        if (n >= 0 && v >= 0 && l.value(n).contains(nome))
            return l.value(v);
    return {};
}

// Whether the combat document the server keeps holds `pv` ("-3/5") within a row of the
// combatant: some place of its name followed, before the next row, by those hit points.
bool Guardou(const std::function<std::string(const std::string &)> &guardado, const QString &nome, const std::string &pv)
{
    const std::string doc = guardado("SELECT INICIATIVAS FROM campanha.campanha");
    for (size_t i = doc.find(nome.toStdString()); i != std::string::npos; i = doc.find(nome.toStdString(), i + 1)) {
        const std::string linha = doc.substr(i, doc.find('\n', i) - i).substr(0, 300);
        if (linha.find(pv) != std::string::npos)
            return true;
    }
    return false;
}

// The player's copy back at the hub, whatever the rolls left open over the sheet.
testing::AssertionResult NoHub(Copia &j)
{
    for (const QString &janela : {QStringLiteral("FrmRolagens"), QStringLiteral("FrmAcoes"), QStringLiteral("FrmMagias")})
        if (j.Descreve(janela).value("visivel").toBool()) {
            if (auto r = j.Fecha(janela); !r)
                return r;
            if (auto r = j.Espera(QStringLiteral("ocioso"), {}); !r)
                return r;
        }
    return VoltaAoHub(j);
}

}  // namespace produzirchamas

// Iara casts Produce Flame (druid 1): flames in her palm she strikes with as a melee touch
// attack for 1d6 + 1 per caster level, at most +5. Her spells page prepares it and casts it;
// the weapon panel holds the flame (1d6, +5 damage, her base attack and Strength, a touch)
// and its button makes it her attack on the dice form. A druid 5 has a base attack of +3 and
// the quick creation gave her Str 12 (+1): +4 to hit, 1d6+5. Each row is one way she rolls
// it at one of the master's combatants: from the panel's button at the troop's most intact
// guard, an 18 on the die (22) and a 1 on the d6, 6 hit points burnt; later, from her list of
// actions, at the goblin (touch 12: Small +1, Dex +1), a 3 (7) that misses even the touch.
TEST_F(NoiteDeJogo, IaraConjuraProduzirChamasEAtacaComAChama)
{
    using namespace produzirchamas;
    Copia &m = *mestre, &j = *jogador;
    struct Linha {
        const char *caminho;  // how she reaches the dice form: the weapon panel's button, or her actions
        const char *alvo;     // whom she marks (the troop's most intact guard for "TRP")
        const char *tirou20;  // the d20 as she says it fell
        int acerto;           // with her +4
        int dano;             // the d6's 1 and the +5; 0 for a miss
    };
    const Linha linhas[] = {
        {"BtnSetATQ", "TRP", "18", 22, 6},
        {"BtnATQ", "Goblin A", "3", 7, 0},
    };
    const int bba = 3, forca = 1;
    const std::string iara = "(SELECT ID FROM campanha.personagem WHERE NOME = 'Iara')";

    // The master's tracker holds the goblin and the troop of guards.
    ASSERT_TRUE(Rastreador(m));
    ASSERT_TRUE(Poe(m, QStringLiteral("BtnPDM"), QStringLiteral("Goblin A")));
    ASSERT_TRUE(AteQue(m, [&] { return !Celula(m, QStringLiteral("Goblin A"), QStringLiteral("*PV")).isEmpty(); }))
        << Combatentes(m);
    if (MaisInteiro(m).isEmpty()) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnPDM")));
        ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmINI/GridPDM"), kTropa, kInstante));
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/GridPDM"), kTropa));
        ASSERT_TRUE(AteQue(m, [&] { return !MaisInteiro(m).isEmpty(); })) << Combatentes(m);
    }

    // Her spells page: the druid's first circle, Produce Flame opened, prepared and cast.
    ASSERT_TRUE(FichaDe(j, kDruida));
    ASSERT_TRUE(AvisosDeEfeitosLidos(j));
    FechaAvulsas(j);
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFichas/BtnTMAG")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/CmbClasse"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmMagias/CmbClasse"), QStringLiteral("Druida")))
        << QJsonDocument(j.Descreve(QStringLiteral("FrmMagias/CmbClasse"))).toJson().toStdString();
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/CmbCIR"), {}, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmMagias/CmbCIR"), QStringLiteral("1")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmMagias/EdtContendo"), kMagia));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridMAG"), kMagia, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmMagias/GridMAG"), kMagia));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/LaySet"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(j.Le(QStringLiteral("FrmMagias/LbMagia")).toStdString(), kMagia.toStdString());
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmMagias/EdtPrep"), QStringLiteral("1")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmMagias/BtnConJurar")));

    // The weapon panel takes the place of a roll, filled in with the flame.
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/PArma"), {}, kInstante))
        << j.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(j.Le(QStringLiteral("FrmMagias/PArma/CmbArma")).toStdString(), "Ataque Desarmado");
    EXPECT_EQ(j.Le(QStringLiteral("FrmMagias/PArma/EdtDD")).toStdString(), "1");
    EXPECT_EQ(j.Le(QStringLiteral("FrmMagias/PArma/CmbDD")).toStdString(), "d6");
    EXPECT_EQ(j.Le(QStringLiteral("FrmMagias/PArma/CmbAC")).toStdString(), "0");
    EXPECT_EQ(j.Le(QStringLiteral("FrmMagias/PArma/CmbDN")).toStdString(), "5") << "1 per caster level, at most 5";
    for (const char *marcado : {"RbBBA", "RbForA", "RbTok"})
        EXPECT_TRUE(j.Descreve(QStringLiteral("FrmMagias/PArma/") + QLatin1String(marcado)).value("marcado").toBool())
            << marcado;
    const std::string ativa = "SELECT BENEFICIOS FROM campanha.ativos WHERE ACAO = 'Produzir Chamas (Magia)' AND ID_PER = " + iara;
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.ativos WHERE ACAO = 'Produzir Chamas (Magia)' AND ID_PER = " + iara), "0");

    for (const Linha &l : linhas) {
        const QString alvo = QLatin1String(l.alvo) == QLatin1String("TRP") ? MaisInteiro(m) : QLatin1String(l.alvo);
        SCOPED_TRACE(std::string(l.caminho) + " at " + alvo.toStdString());
        const QString pvAntes = Celula(m, alvo, QStringLiteral("*PV"));
        ASSERT_FALSE(pvAntes.isEmpty()) << Combatentes(m);
        if (QLatin1String(l.caminho) == QLatin1String("BtnSetATQ")) {
            // "Listar nos Ataques em Rolagens": the flame stays on her, and the dice form opens on it.
            ASSERT_TRUE(j.Clica(QStringLiteral("FrmMagias/PArma/BtnSetATQ")));
            ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmRolagens/CmbRola"), {}, kInstante));
            ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmRolagens/PAguarde"), {}, kInstante));
            ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
            EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/CmbRola")).toStdString(), kChama.toStdString())
                << Tipos(j).join(QStringLiteral(" | ")).toStdString();
            std::string guardada;
            EXPECT_TRUE(AteQue(j, [&] { return !(guardada = Guardado(ativa)).empty(); })) << "the flame was not kept on Iara";
            for (const char *parte : {"<NM_ARM>Ataque Desarmado</NM_ARM>", "<QTD>1</QTD><DD>d6</DD><AAC>0</AAC><ADN>5</ADN>",
                                      "<ATR>FOR</ATR>|BBA|", "|TQ|"})
                EXPECT_NE(guardada.find(parte), std::string::npos) << parte << " not in " << guardada;
        } else {
            // Her actions' melee attack, later: the flame is still among her attacks.
            ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTACT")));
            ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes"), kDruida, kInstante));
            ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
            ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnATQ")));
            ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAcoes/LbTitulo"), QStringLiteral("Ações de Ataques"),
                                 kInstante));
            ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/@Ataque Corpo a Corpo")));
            ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnConfirma")));
            ASSERT_TRUE(AteQue(j, [&] { return Tipos(j).contains(kChama); }, kInstante))
                << Tipos(j).join(QStringLiteral(" | ")).toStdString();
            ASSERT_TRUE(EscolheArma(j, kChama));
        }
        // The flame's own numbers, a touch attack.
        EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD20")).trimmed().toStdString(), std::to_string(bba + forca));
        EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtQD6")).trimmed().toStdString(), "1");
        EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD6")).trimmed().toStdString(), "5");
        EXPECT_TRUE(j.Descreve(QStringLiteral("FrmRolagens/RbTQ")).value("marcado").toBool());
        EXPECT_TRUE(j.Descreve(QStringLiteral("FrmRolagens/RbTQ")).value("visivel").toBool());

        ASSERT_TRUE(SoOAlvo(j, alvo.section(QLatin1Char('_'), 0, 0)));
        ASSERT_TRUE(RolaComOsDados(j, QLatin1String(l.tirou20), QStringLiteral("1")));
        // The same attack again in the round is asked about first.
        if (j.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("Confirma repetir o mesmo ataque?"), 2000))
            ASSERT_TRUE(j.Responde(QStringLiteral("Confirma repetir o mesmo ataque?"), QStringLiteral("Sim")));
        ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
        const QString resultado = j.Le(QStringLiteral("FrmRolagens/MenResult"));
        EXPECT_TRUE(resultado.contains(QStringLiteral("Acerto: 1d20 (%1+%2) = %3").arg(QLatin1String(l.tirou20)).arg(bba + forca).arg(l.acerto)))
            << resultado.toStdString();
        EXPECT_TRUE(resultado.contains(QStringLiteral("Total: 6"))) << resultado.toStdString();

        // The master's copy weighs it against the target's touch armour class.
        ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMensagensJogadores/MemoMensagens"),
                             QStringLiteral("digitou manualmente"), kInstante * 2));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMensagensJogadores/BtnMensagensLidas")));
        ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmDano/LbTotal"), {}, kInstante));
        if (l.dano > 0) {
            ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDano/BtnTotal")));
            const QString total = m.Le(QStringLiteral("FrmDano/LbTotal"));
            EXPECT_TRUE(total.contains(QStringLiteral("DANO %1 ").arg(l.dano)) && total.contains(QStringLiteral("Acerto: %1").arg(l.acerto)))
                << total.toStdString();
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmDano/BtnTotal")));
        } else {
            ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmDano/LbTotal"), QStringLiteral("FALHA NO ATAQUE"),
                                 kInstante))
                << m.Le(QStringLiteral("FrmDano/LbTotal")).toStdString();
            ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmDano/BtnConfirma"), {}, kInstante));
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmDano/BtnConfirma")));
        }
        ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmDano")));
        // The target's row, and the combat the server keeps.
        const int esperado = PvAtual(pvAntes) - l.dano;
        QString pvDepois;
        EXPECT_TRUE(AteQue(m, [&] {
            pvDepois = Celula(m, alvo, QStringLiteral("*PV"));
            return PvAtual(pvDepois) == esperado;
        })) << pvAntes.toStdString() << " -> " << pvDepois.toStdString() << Combatentes(m);
        EXPECT_TRUE(AteQue(m, [&] { return Guardou(Guardado, alvo, std::to_string(esperado) + "/"); }))
            << Guardado("SELECT INICIATIVAS FROM campanha.campanha").substr(0, 3000);

        ASSERT_TRUE(j.Clica(QStringLiteral("FrmRolagens/BtnClose")));
        ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
        if (j.Descreve(QStringLiteral("FrmAcoes")).value("visivel").toBool())
            ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnClose")));
        // Leaving the spells page, her sheet keeps the day's cast: the flame she prepared is
        // spent, one first-circle spell of her druid's class cast today.
        if (j.Descreve(QStringLiteral("FrmMagias")).value("visivel").toBool()) {
            ASSERT_TRUE(j.Clica(QStringLiteral("FrmMagias/BtnClose")));
            ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
            ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
            const std::string ficha = Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Iara'");
            const std::string magias = ficha.substr(std::min(ficha.size(), ficha.find("[Magias]")), 400);
            EXPECT_EQ(magias.find("495["), std::string::npos) << magias;
            EXPECT_NE(ficha.find("Conj_4=0|1|"), std::string::npos) << ficha.substr(std::min(ficha.size(), ficha.find("[Dia]")), 200);
        }
    }

    // Back where the next chapter starts: the player at the hub, the master at her campaign's settings.
    ASSERT_TRUE(NoHub(j));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(CampanhaNasConfiguracoes(m));
}

}  // namespace noite

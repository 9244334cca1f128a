// The evening's attacks by those who are not a character swinging his own weapon: a troop
// member rolled from the master's tracker, a druid's wolf companion and the druid in a bear's
// shape, each checked on the roller's screen, on the master's copy and in what the server
// stored.

#include "NoiteDeJogo.h"

#include <algorithm>
#include <cstdlib>

namespace noite {

namespace ataquesaliados {

const QString kDruida = QStringLiteral("Iara");
const QString kTropa = QString::fromUtf8("Guarda do Portão");

// The tracker's rows of one kind ("TRP" for troop members), by the grid's own titles.
struct TMembro {
    QString nome;
    int pv = 0;
    int forca = 0;
    int bba = 0;
};

QList<TMembro> Membros(Copia &m)
{
    const QList<QStringList> linhas = m.Linhas(QStringLiteral("FrmINI/Grid"));
    const QStringList t = linhas.value(0);
    const int nome = t.indexOf(QStringLiteral("Nome")), tp = t.indexOf(QStringLiteral("TP")),
              pv = t.indexOf(QStringLiteral("*PV")), forca = t.indexOf(QStringLiteral("*FOR")),
              bba = t.indexOf(QStringLiteral("BBA"));
    QList<TMembro> r;
    for (const QStringList &l : linhas.mid(1))
        if (l.value(tp) == QLatin1String("TRP"))
            r.append({l.value(nome), PvAtual(l.value(pv)), l.value(forca).trimmed().toInt(), l.value(bba).trimmed().toInt()});
    return r;
}

// The member with the most hit points left: a blow of a few points leaves it standing.
TMembro MaisInteiro(Copia &m)
{
    QList<TMembro> ms = Membros(m);
    std::stable_sort(ms.begin(), ms.end(), [](const TMembro &a, const TMembro &b) { return a.pv > b.pv; });
    return ms.value(0);
}

// The player's way back to the hub: a page closes to the sheet it was opened from, the
// sheet to the hub; each close once the copy is idle.
testing::AssertionResult AoHub(Copia &j)
{
    for (int i = 0; i < 3 && !j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool(); ++i) {
        if (auto r = j.Espera(QStringLiteral("ocioso"), {}); !r)
            return r;
        if (auto r = j.Clica(QStringLiteral("*/BtnClose")); !r)
            return r;
        if (auto r = j.Espera(QStringLiteral("ocioso"), {}); !r)
            return r;
    }
    return j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante);
}


QStringList Tipos(Copia &c)
{
    QStringList tipos;
    for (const QJsonValue &t : c.Descreve(QStringLiteral("FrmRolagens/CmbRola")).value("itens").toArray())
        tipos << t.toString();
    return tipos;
}

// The member's row in the combat document the server keeps, from its name on.
std::string LinhaGuardada(const std::function<std::string(const std::string &)> &guardado, const QString &nome)
{
    const std::string doc = guardado("SELECT INICIATIVAS FROM campanha.campanha");
    const size_t i = doc.find(nome.toStdString());
    return i == std::string::npos ? std::string() : doc.substr(i, 200);
}

// The master's damage form for a blow on one of her combatants: what it says, then applied.
testing::AssertionResult DanoNaMestra(Copia &m, int dano, int acerto)
{
    QString visto;
    const bool chegou = AteQue(m, [&] {
        // A player who typed his dice is announced beside the tracker: she reads it.
        if (m.Descreve(QStringLiteral("FrmMensagensJogadores/BtnMensagensLidas")).value("visivel").toBool())
            m.Clica(QStringLiteral("FrmMensagensJogadores/BtnMensagensLidas"));
        if (!m.Descreve(QStringLiteral("FrmDano/BtnTotal")).value("habilitado").toBool())
            return false;
        visto = m.Le(QStringLiteral("FrmDano/LbTotal"));
        return visto.contains(QStringLiteral("DANO "));
    });
    if (!chegou)
        return testing::AssertionFailure() << "no damage form on the master's copy";
    if (!visto.contains(QStringLiteral("DANO %1 ").arg(dano)) || !visto.contains(QStringLiteral("Acerto: %1").arg(acerto)))
        return testing::AssertionFailure() << "the master's damage form says: " << visto.toStdString() << "; not DANO "
                                           << dano << " and Acerto: " << acerto;
    if (auto r = m.Clica(QStringLiteral("FrmDano/BtnTotal")); !r)
        return r;
    return m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmDano"));
}

// The hit points the member's row shows once the blow is applied, and the stored document.
testing::AssertionResult Perdeu(Copia &m, const std::function<std::string(const std::string &)> &guardado,
                                const TMembro &alvo, int dano)
{
    QString pv;
    const bool ok = AteQue(m, [&] {
        pv = NaGrade(m, alvo.nome, QStringLiteral("*PV"));
        return PvAtual(pv) == alvo.pv - dano;
    });
    if (!ok)
        return testing::AssertionFailure() << alvo.nome.toStdString() << " shows " << pv.toStdString() << ", not "
                                           << alvo.pv - dano;
    std::string linha;
    const std::string esperado = std::to_string(alvo.pv - dano) + "/";
    if (!AteQue(m, [&] {
            linha = LinhaGuardada(guardado, alvo.nome);
            return linha.find(esperado) != std::string::npos;
        }))
        return testing::AssertionFailure() << "stored: " << linha;
    return testing::AssertionSuccess();
}

}  // namespace ataquesaliados

// The story has no druid: the master invites the player again and he makes Iara, a human
// druid of the 5th level, with the quick creation in the campaign: the cheapest way a
// character of that level is made through the screens, as the story made Thorin and Kael.
TEST_F(NoiteDeJogo, OJogadorFazIaraDruidaDeQuintoNivelPelaCriacaoRapida)
{
    Copia &m = *mestre, &j = *jogador;
    const QString druida = ataquesaliados::kDruida;
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnConfig"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/EdtID_PER"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtID_PER"), QString::fromStdString(IdDe(kJogador))));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnID_PER")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Convite enviado para o usuário Bruno")));

    if (!j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/BtnConvites"), {}, 1000))
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnReturn2")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/BtnConvites"), {}, kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnConvites")));
    ASSERT_TRUE(j.Responde(QStringLiteral("Você foi Convidado a juntar-se a Campanha: ") + kCampanha,
                           QStringLiteral("Sim e Criar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/EdtNmPer")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmInter/EdtNmPer"), druida));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnExp")));
    const QString painel = QStringLiteral("FrmInter/PainelCriacao/");
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), painel + QStringLiteral("CmbAddTp")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAddTp"), QStringLiteral("Raça")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAdd"), QStringLiteral("Humano")));
    ASSERT_TRUE(j.Clica(painel + QStringLiteral("BtnAdd")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAddTp"), QStringLiteral("Classe")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAdd"), QStringLiteral("Druida")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAddNv"), QStringLiteral("5")));
    ASSERT_TRUE(j.Clica(painel + QStringLiteral("BtnAdd")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), painel + QStringLiteral("GridPDJ"), QStringLiteral("Druida")));
    ASSERT_TRUE(j.Clica(painel + QStringLiteral("BtnCriar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtNV"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtNV")).trimmed(), QStringLiteral("5"));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.personagem WHERE NOME = 'Iara' AND ID_CMP = "
                       "(SELECT ID FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin')"),
              "1");
    const std::string ficha = Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Iara'");
    EXPECT_NE(ficha.find("|5|Druida|"), std::string::npos) << ficha.substr(0, 1500);
    // The master hears of the new member on her campaign form, and of Kael's answer, which
    // came while she was at her tracker, each invitation with its notice.
    const QString aceitou = QStringLiteral("Bruno Aceitou o Convite e Criou seu personagem!");
    ASSERT_TRUE(m.Responde(aceitou, QStringLiteral("OK")));
    for (int i = 0; i < 3 && m.Espera(QStringLiteral("ocioso"), {}) && m.Espera(QStringLiteral("mensagem"), {}, aceitou, 2000); ++i)
        ASSERT_TRUE(m.Responde(aceitou, QStringLiteral("OK")));

    // Both go back where the next chapter starts: the player at the hub, the master at her tracker.
    ASSERT_TRUE(ataquesaliados::AoHub(j));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), druida, kInstante));
    ASSERT_TRUE(Rastreador(m));
}

// The master lists the troop of guards she kept for the campaign and one of them strikes
// Iara from her tracker: the dice form offers the member's own numbers (the base attack of
// its level and its Strength), and the blow reaches the player's copy, which applies it, and
// the hit points the server keeps for Iara.
TEST_F(NoiteDeJogo, UmGuardaDaTropaDaMestraAtacaIaraPeloRastreador)
{
    Copia &m = *mestre, &j = *jogador;
    // Iara's sheet is open on the player's copy: it hears the master's attacks.
    ASSERT_TRUE(FichaDe(j, ataquesaliados::kDruida));
    ASSERT_TRUE(AvisosDeEfeitosLidos(j));
    ASSERT_TRUE(Rastreador(m));
    ASSERT_TRUE(Poe(m, QStringLiteral("BtnPDJ"), ataquesaliados::kDruida));
    if (ataquesaliados::Membros(m).isEmpty()) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnPDM")));
        ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmINI/GridPDM"), ataquesaliados::kTropa, kInstante));
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/GridPDM"), ataquesaliados::kTropa));
        ASSERT_TRUE(AteQue(m, [&] { return ataquesaliados::Membros(m).size() == 4; })) << Combatentes(m);
    }
    const ataquesaliados::TMembro atacante = ataquesaliados::Membros(m).value(0);
    SCOPED_TRACE(atacante.nome.toStdString());
    // A fighter of level n has a base attack of +n, whatever level the troop was built at.
    const int nivel = QRegularExpression(QStringLiteral("NV: (\\d+)"))
                          .match(NaGrade(m, atacante.nome, QStringLiteral("ND")))
                          .captured(1)
                          .toInt();
    ASSERT_GE(nivel, 2) << NaGrade(m, atacante.nome, QStringLiteral("ND")).toStdString();
    EXPECT_EQ(atacante.bba, nivel);
    const int forca = atacante.forca / 2 - 5;
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), atacante.nome));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/WBMonstro"), atacante.nome.section('_', 0, 0), kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnRola")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmRolagens/BtnSort"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnAtc")));
    // The troop was kept with no weapon: its members strike unarmed, 1d3 and their Strength.
    ASSERT_TRUE(EscolheArma(m, QStringLiteral("Ataque Desarmado")))
        << ataquesaliados::Tipos(m).join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(m.Le(QStringLiteral("FrmRolagens/EdtSD20")).trimmed(), QString::number(nivel + forca));
    EXPECT_EQ(m.Le(QStringLiteral("FrmRolagens/EdtQD3")).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(m.Le(QStringLiteral("FrmRolagens/EdtSD3")).trimmed(), QString::number(forca));
    const std::string pv = "SELECT PV FROM campanha.personagem WHERE NOME = 'Iara'";
    const int antes = std::stoi(Guardado(pv));
    ASSERT_TRUE(SoOAlvo(m, ataquesaliados::kDruida));
    ASSERT_TRUE(RolaComOsDados(m, QStringLiteral("18"), QStringLiteral("2")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Le(QStringLiteral("FrmRolagens/MenResult")).contains(QStringLiteral("= %1").arg(18 + nivel + forca)))
        << m.Le(QStringLiteral("FrmRolagens/MenResult")).toStdString();
    // The player's copy weighs the blow and applies it: the die's 2 and the Strength. No
    // nonlethal damage is kept apart yet: the unarmed blow comes off her hit points.
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDano/BtnTotal")));
    const QString total = j.Le(QStringLiteral("FrmDano/LbTotal"));
    EXPECT_TRUE(total.contains(QStringLiteral("DANO %1 ").arg(2 + forca)) &&
                total.contains(QStringLiteral("Acerto: %1").arg(18 + nivel + forca)))
        << total.toStdString();
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmDano/BtnTotal")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmDano")));
    EXPECT_TRUE(AteQue(j, [&] { return std::stoi(Guardado(pv)) == antes - 2 - forca; }))
        << "stored: " << Guardado(pv) << ", before: " << antes;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnClose")));
    // The player leaves Iara's sheet for the hub, where the next chapter starts.
    ASSERT_TRUE(ataquesaliados::AoHub(j));
}

// Iara's wolf companion bites and Iara in a black bear's shape claws, each from its own page's
// roll button, on a guard of the troop. The companion of a druid 5 has 2 more hit dice (4 HD,
// base attack +3) and +1 Strength (14): its bite is +3 +2 and Weapon Focus +1, +6, for 1d6
// plus 1.5 times +2, +3. In the shape she keeps her base attack (+3) and takes the bear's
// Strength 19 (+4): its claws are +7 for 1d4+4.
TEST_F(NoiteDeJogo, OLoboDeIaraEIaraComoUrsoAtacamComOsSeusNumeros)
{
    Copia &m = *mestre, &j = *jogador;
    struct Linha {
        const char *pagina;    // the character window's page that rolls
        const char *criatura;  // the companion or shape chosen there
        const char *bloco;     // the attack's line on the page
        const char *ataque;    // the dice form's attack kind
        const char *d20;       // EdtSD20
        const char *dado;      // the damage die's row
        const char *bonus;     // its bonus
        int dano;              // with a 1 on the die
    };
    const Linha linhas[] = {
        {"FrmAliados", "Lobo", "Mordida +6 (Dano: 1d6+3", "Mordida", "6", "6", "3", 4},
        {"FrmFormas", "Urso Negro", "2 Garras +7 (Dano: 1d4+4", "Garra", "7", "4", "4", 5},
    };
    ASSERT_TRUE(Rastreador(m));
    ASSERT_FALSE(ataquesaliados::Membros(m).isEmpty()) << Combatentes(m);
    for (const Linha &l : linhas) {
        SCOPED_TRACE(std::string(l.criatura) + ": " + l.ataque);
        const QString pagina = QLatin1String(l.pagina), criatura = QString::fromUtf8(l.criatura);
        ASSERT_TRUE(FichaDe(j, ataquesaliados::kDruida));
        ASSERT_TRUE(AvisosDeEfeitosLidos(j));
        if (pagina == QLatin1String("FrmAliados")) {
            ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTPET")));
            ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAliados/BtnCOM"), {}, kInstante));
            ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
            ASSERT_TRUE(j.Clica(QStringLiteral("FrmAliados/BtnCOM")));
            ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAliados/CmbLista"),
                                 QStringLiteral("Companheiro Animal"), kInstante));
            ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmAliados/CmbCria"), criatura));
            ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
            ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAliados/WBAliados"), criatura, kInstante));
            EXPECT_TRUE(j.Le(QStringLiteral("FrmAliados/WBAliados")).contains(QString::fromUtf8(l.bloco)))
                << j.Le(QStringLiteral("FrmAliados/WBAliados")).left(3000).toStdString();
        } else {
            ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFRM")));
            ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFormas/CmbLstFRM"), {}, kInstante));
            ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
            ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmFormas/CmbLstFRM"), QStringLiteral("Forma Selvagem")))
                << QJsonDocument(j.Descreve(QStringLiteral("FrmFormas/CmbLstFRM"))).toJson().toStdString();
            ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
            ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmFormas/CmbFRM"), criatura));
            ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/WBForma"), criatura, kInstante));
            ASSERT_TRUE(j.Clica(QStringLiteral("FrmFormas/BtnForma")));
            ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/BtnForma"), QStringLiteral("Desativar Forma"),
                                 kInstante));
            // Taking the shape heals her as a night's rest would, the guard's blow included.
            ASSERT_TRUE(Ciente(j, QStringLiteral("Ao usar Forma Selvagem Iara Recuperou")));
            ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
            EXPECT_TRUE(j.Le(QStringLiteral("FrmFormas/WBForma")).contains(QString::fromUtf8(l.bloco)))
                << j.Le(QStringLiteral("FrmFormas/WBForma")).left(3000).toStdString();
        }
        const ataquesaliados::TMembro alvo = ataquesaliados::MaisInteiro(m);
        ASSERT_TRUE(j.Clica(pagina + QStringLiteral("/BtnRola")));
        ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmRolagens/CmbRola"), {}, kInstante));
        ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmRolagens/PAguarde"), {}, kInstante));
        ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
        if (!j.Le(QStringLiteral("FrmRolagens/CmbRola")).contains(QString::fromUtf8(l.ataque)))
            if (j.Descreve(QStringLiteral("FrmRolagens/BtnAtc")).value("visivel").toBool())
                ASSERT_TRUE(j.Clica(QStringLiteral("FrmRolagens/BtnAtc")));
        ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmRolagens/CmbRola"), QString::fromUtf8(l.ataque)))
            << ataquesaliados::Tipos(j).join(QStringLiteral(" | ")).toStdString();
        ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmRolagens/PAguarde"), {}, kInstante));
        ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
        EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD20")).trimmed(), QLatin1String(l.d20))
            << ataquesaliados::Tipos(j).join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtQD") + QLatin1String(l.dado)).trimmed(), QStringLiteral("1"));
        EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD") + QLatin1String(l.dado)).trimmed(), QLatin1String(l.bonus));
        ASSERT_TRUE(SoOAlvo(j, alvo.nome.section(QLatin1Char('_'), 0, 0)));
        ASSERT_TRUE(RolaComOsDados(j, QStringLiteral("18"), QStringLiteral("1")));
        ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
        EXPECT_TRUE(j.Le(QStringLiteral("FrmRolagens/MenResult")).contains(QStringLiteral("Acerto: 1d20 (18+%1) = %2").arg(QLatin1String(l.d20)).arg(18 + std::atoi(l.d20))))
            << j.Le(QStringLiteral("FrmRolagens/MenResult")).toStdString();
        EXPECT_TRUE(j.Le(QStringLiteral("FrmRolagens/MenResult")).contains(QStringLiteral("Total: %1").arg(l.dano)))
            << j.Le(QStringLiteral("FrmRolagens/MenResult")).toStdString();
        EXPECT_TRUE(ataquesaliados::DanoNaMestra(m, l.dano, 18 + std::atoi(l.d20)));
        EXPECT_TRUE(ataquesaliados::Perdeu(m, Guardado, alvo, l.dano));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmRolagens/BtnClose")));
        ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
        if (pagina == QLatin1String("FrmFormas")) {
            ASSERT_TRUE(j.Clica(QStringLiteral("FrmFormas/BtnForma")));
            ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas"), {}, kInstante));
            ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
        }
        ASSERT_TRUE(ataquesaliados::AoHub(j));
    }
    // The master leaves her tracker for her campaign's form, where the next chapter starts.
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnConfig"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnConfig"), {}, kInstante));
}

}  // namespace noite

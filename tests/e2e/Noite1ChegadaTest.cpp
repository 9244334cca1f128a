// The arrival: both sign up, the campaign and its characters, the goblins prepared, Ayla built and equipped.

#include "NoiteDeJogo.h"

namespace noite {

TEST_F(NoiteDeJogo, AMestraEOJogadorSeCadastramEEntram)
{
    Cadastra(*mestre, kMestre);
    ASSERT_FALSE(HasFatalFailure());
    Cadastra(*jogador, kJogador);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM logins.usuario"), "2");
}

TEST_F(NoiteDeJogo, AMestraCriaACampanhaComRegrasDaCasa)
{
    Copia &m = *mestre;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmInter/BtnCamp")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmInter/LbNovo"), QStringLiteral("Nova Campanha")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmInter/BtnNovo")));
    // A new campaign opens on its settings.
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/EdtNome")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtNome"), kCampanha));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtDesc"), QStringLiteral("Uma noite de teste")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtPDJQDT"), QStringLiteral("4")));
    // The house rule: a natural 20 always hits and a natural 1 always misses.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/RbSucessoAuto")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmCampanha/LbTopo"), kCampanha));
    // The settings document is written after the title shows: the save has to end first.
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));

    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'"), "1");
    EXPECT_EQ(Guardado("SELECT ID_USU FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'"),
              IdDe(kMestre));
    // The chosen rule is the one stored.
    const std::string configs = Guardado("SELECT CONFIGS FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'");
    EXPECT_NE(configs.find("SecessoFalahas=Automático"), std::string::npos) << configs;
}

TEST_F(NoiteDeJogo, ThorinNasceDaCriacaoRapida)
{
    Copia &j = *jogador;
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnPersona")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmInter/LbNovo"), QStringLiteral("Novo Personagem")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnNovo")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/EdtNmPer")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmInter/EdtNmPer"), QStringLiteral("Thorin")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnExp")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/PainelCriacao/CmbAddTp")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/PainelCriacao/CmbAddTp"), QStringLiteral("Raça")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/PainelCriacao/CmbAdd"), QStringLiteral("Anão")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/PainelCriacao/BtnAdd")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/PainelCriacao/CmbAddTp"), QStringLiteral("Classe")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/PainelCriacao/CmbAdd"), QStringLiteral("Clérigo")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/PainelCriacao/CmbAddNv"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/PainelCriacao/BtnAdd")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/PainelCriacao/GridPDJ"), QStringLiteral("Clérigo")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/PainelCriacao/BtnCriar")));
    // A level-1 dwarf cleric.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTNIV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtNV")));
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtNV")), "1");
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtNEP")), "1");
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtAjuste")).trimmed().toInt(), 0);
    // With rolled or standard scores: none empty or zero.
    for (const char *atributo : {"For", "Des", "Con", "Int", "Sab", "Car"}) {
        const int valor = j.Le(QStringLiteral("FrmNiveis/Edt") + QLatin1String(atributo) + QLatin1Char('1')).trimmed().toInt();
        EXPECT_TRUE(valor >= 3 && valor <= 18) << atributo << " is " << valor;
    }
    // Closed, it is on the hub's list at once.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    EXPECT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Thorin")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnReturn2")));
}

TEST_F(NoiteDeJogo, AMestraConvidaEOJogadorAceitaComUmPersonagemFeitoAMao)
{
    Copia &m = *mestre, &j = *jogador;
    const QString idJogador =
        QString::fromStdString(IdDe(kJogador));
    // The player tells the master his user id; she invites him by it.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtID_PER"), idJogador));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnID_PER")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Convite enviado para o usuário Bruno")));
    EXPECT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridConvites"), kJogador.nome));
    EXPECT_EQ(Guardado("SELECT SIT FROM campanha.convite WHERE ID_USU = " + idJogador.toStdString()), "1");

    // The player opens his invitations; the new one asks him at once.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnConvites")));
    ASSERT_TRUE(j.Responde(QStringLiteral("Você foi Convidado a juntar-se a Campanha: ") + kCampanha,
                           QStringLiteral("Sim e Criar")));
    // A character made by hand: its name, then the character window.
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/EdtNmPer")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmInter/EdtNmPer"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnNovoPer")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmPersona")));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.personagem WHERE NOME = 'Ayla' AND ID_CMP = "
                       "(SELECT ID FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin')"),
              "1");
    // The invitation is answered with a character; the master's campaign form, still open,
    // tells her within a few seconds (she does not reopen it to learn the news) and may
    // already have closed the answered invitation.
    const std::string sit = Guardado("SELECT SIT FROM campanha.convite WHERE ID_USU = " + idJogador.toStdString());
    EXPECT_TRUE(sit == "8" || sit == "<none>") << sit;
    ASSERT_TRUE(Ciente(m, QStringLiteral("Bruno Aceitou o Convite e Criou seu personagem!")));
    EXPECT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridPlays"), QStringLiteral("Ayla")));
}

TEST_F(NoiteDeJogo, OServidorReiniciaEANoiteContinua)
{
    Copia &m = *mestre, &j = *jogador;
    for (Copia *c : {&m, &j})
        ASSERT_TRUE(c->Espera(QStringLiteral("ocioso"), {}));
    servidor->stop();
    // The master saves while the server is away: refused, said once, what she typed stays on
    // screen, and a notice along the bottom says the server does not answer.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtDesc"), QStringLiteral("Depois do reinício")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Falha ao salvar. Tente novamente.")));
    ASSERT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("*/AvisoServidor")));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("*/AvisoServidor"), QStringLiteral("não responde"),
                         kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCampanha/EdtDesc")), "Depois do reinício");
    servidor->startAgain();
    // A poll that fell in the stop says the connection failed; each one reads the notice
    // once its calls have ended, and goes on.
    // Or it met the server while it was stopping, which says so (a statement the stop cut
    // short is still reported as a failed command); a timer's call may say it only a
    // little later.
    const auto ciente = CienteDaQueda;
    // The probe finds the server again and the notice goes; the player's copy, if a poll of
    // its own met the server away, loses its notice as well.
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("*/AvisoServidor"), {}, 40000));
    ASSERT_TRUE(ciente(m));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(ciente(j));
    if (j.Passo({{"passo", "le"}, {"alvo", "*/AvisoServidor"}}).value("ok").toBool())
        ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("*/AvisoServidor"), {}, 40000));
    // Both copies go on with their sessions against the restarted server: the master presses
    // the same button again, the player closes Ayla and finds her on his list.
    ASSERT_TRUE(ciente(m));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnSalvar")));
    // Salvar turns off as the save starts; the save itself goes on while the copy answers,
    // so the check waits for it to end before it reads the server.
    ASSERT_TRUE(m.Espera(QStringLiteral("desabilitado"), QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    // The same campaign, changed: not a second one.
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.campanha"), "1");
    EXPECT_EQ(Guardado("SELECT group_concat(RESUMO, '|') FROM campanha.campanha"), "Depois do reinício");
    ASSERT_TRUE(ciente(j));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    // The list is filled right after a character closes.
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/CmbRac")));
}

TEST_F(NoiteDeJogo, AMestraPreparaDoisGoblinsDoBestiario)
{
    // After the restart too, the master's copy works on: the bestiary reads and writes.
    Copia &m = *mestre;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnMonstros")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmMonstros/EdtContendo")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtContendo"), QStringLiteral("Goblin"), true));
    const QString goblin = QStringLiteral("Goblin, Combatente de 1º Nível");
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/Grid"), goblin));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/Grid"), goblin, true));
    // Its page: a goblin warrior is challenge 1/3.
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/WBMonstro"), goblin));
    const QString pagina = m.Le(QStringLiteral("FrmMonstros/WBMonstro"));
    static const QRegularExpression nd(QStringLiteral("(ND|Nível de Desafio)[^\\n]*?([0-9]+(/[0-9]+)?)"));
    const auto achado = nd.match(pagina);
    EXPECT_EQ(achado.captured(2), "1/3") << pagina.left(600).toStdString();
    // Its hit points as the book lists them: the dice's average, not a full first die.
    EXPECT_TRUE(pagina.contains(QStringLiteral("1d8+1 (5 PV)"))) << pagina.left(900).toStdString();
    // The name and the other choices are under the expand button.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnExp")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/EdtNome")));
    // The templates offered fit a small neutral evil goblin warrior of level 1 with Wisdom 9;
    // the second list waits for a first template.
    QStringList modelos;
    for (const QJsonValue &v : m.Descreve(QStringLiteral("FrmMonstros/CmbMod")).value("itens").toArray())
        modelos << v.toString();
    for (const char *oferecido : {"Zumbi", "Abissal", "Meio-Abissal", "Licantropo (Urso)"})
        EXPECT_TRUE(modelos.contains(QString::fromUtf8(oferecido))) << oferecido << " not among " << modelos.join(", ").toStdString();
    for (const char *recusado : {"Celestial", "Meio-Celestial", "Axiomático", "Anárquico", "Demilich", "Cavaleiro Sepulcral",
                                 "Marcado por Runas"})
        EXPECT_FALSE(modelos.contains(QString::fromUtf8(recusado))) << recusado << " offered to a goblin warrior";
    EXPECT_EQ(m.Descreve(QStringLiteral("FrmMonstros/CmbMod2")).value("itens").toArray(), (QJsonArray{QString()}));
    for (const QString &nome : {QStringLiteral("Goblin A"), QStringLiteral("Goblin B")}) {
        SCOPED_TRACE(nome.toStdString());
        ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtNome"), nome));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnSalvar")));
        ASSERT_TRUE(Ciente(m, QStringLiteral("Criatura adicionada à Lista")));
    }
    // Both are prepared: the second did not replace the first.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnSalvos")));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Goblin B")));
    QStringList preparadas;
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmMonstros/Grid")))
        preparadas << l.join(QLatin1Char('|'));
    for (const char *nome : {"Goblin A", "Goblin B"})
        EXPECT_TRUE(preparadas.join('\n').contains(QLatin1String(nome))) << nome << " is not among\n"
                                                                         << preparadas.join('\n').toStdString();
    // An ogre's catalogue feats count: Toughness gives its 4d8+8 three more hit points. It is
    // searched and opened with a double click from the prepared list, the choices left open.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtContendo"), QStringLiteral("Ogro"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Ogro Mago")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Ogro"), true));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/WBMonstro"), QStringLiteral("4d8+8 (29 PV)")))
        << m.Le(QStringLiteral("FrmMonstros/WBMonstro")).left(600).toStdString();
    // Prepared, the summary the server keeps holds the same hit points.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/EdtNome")));
    // The master gives Grud a +1 greatclub: the attack line shows it beside his Weapon Focus
    // (Strength 5 × 1,5 deals 7).
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/CmbARM1"), QStringLiteral("Clava Grande")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/CmbARM1B"), QStringLiteral("+1")));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/WBMonstro"),
                         QStringLiteral("Clava Grande +1: +9 (Dano: 2d8+8 [20: 4d8+16])")))
        << m.Le(QStringLiteral("FrmMonstros/WBMonstro")).toStdString();
    // His listed hide armour opens in the armour box; made +1, the armour class follows.
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/CmbARD"), QStringLiteral("Gibão de Peles")));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/WBMonstro"), QStringLiteral("CA: 16 (")))
        << m.Le(QStringLiteral("FrmMonstros/WBMonstro")).toStdString();
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/CmbARDB"), QStringLiteral("+1")));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/WBMonstro"),
                         QStringLiteral("CA: 17 (+5 Natural, -1 Tamanho, -1 Des, +4 Gibão de Peles +1), Toque 8, Surpresa 17")))
        << m.Le(QStringLiteral("FrmMonstros/WBMonstro")).toStdString();
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtNome"), QStringLiteral("Grud")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Criatura adicionada à Lista")));
    const std::string guardado = Guardado("SELECT INICIATIVAS FROM campanha.campanha");
    EXPECT_NE(guardado.find("<PV>29</PV>"), std::string::npos);
    // Its attack entry as the tracker and the dice form will read it: his Weapon Focus, and the
    // +1 in attack and damage.
    EXPECT_NE(guardado.find("<AR1>|85||BA|F|1|1|1.50||1|</AR1>|"), std::string::npos) << guardado;
    EXPECT_NE(guardado.find("BARM1"), std::string::npos) << guardado;
    EXPECT_NE(guardado.find("<ARD>Gibão de Peles</ARD><BARD>+1</BARD>"), std::string::npos) << guardado;
    EXPECT_NE(guardado.find("<CA>17 T:8 S:17</CA>"), std::string::npos) << guardado;
    // "Voltar" goes back to the list, then to the campaign's settings.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/Grid")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMonstros")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/EdtID_PER")));
    // The player will bring a second character tonight: she invites him again for it.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtID_PER"), QString::fromStdString(IdDe(kJogador))));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnID_PER")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Convite enviado para o usuário Bruno")));
}

// The master starts a creature of her own from the catalogue's ogre: the editor shows the
// ogre's statistics and rows under an empty name, and reading it stored nothing; named and
// saved, the server holds it as hers.
TEST_F(NoiteDeJogo, AMestraComecaUmaCriaturaBaseadaNoOgro)
{
    Copia &m = *mestre;
    const std::string comunsAntes = Guardado("SELECT COUNT(*) FROM comum.monstro");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnMonstros")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmMonstros/BtnNovas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnNovas")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNewMon/CmbBasear")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmNewMon/CmbBasear"), QStringLiteral("Ogro")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmNewMon/CmbTIPO"), QStringLiteral("Gigante")));
    const struct {
        const char *campo, *visto;
    } campos[] = {{"EdtMONSTRO", ""},         {"CmbTAMANHO", "Grande"},      {"EdQTD_DV", "4"},
                  {"CmbDV", "d8"},            {"EdtFORCA", "21"},            {"CmbORGANIZACAO", "Solitário"},
                  {"CmbTENDENCIA1", "Caótico"}, {"CmbRaça", "Não"}};
    for (const auto &c : campos)
        EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/") + QString::fromUtf8(c.campo)), QString::fromUtf8(c.visto)) << c.campo;
    EXPECT_TRUE(m.Descreve(QStringLiteral("FrmNewMon/RbB")).value("marcado").toBool());
    // The lists: its great club and javelin, its feats and its skills, under their title rows.
    QStringList ataques, talentos, pericias;
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmNewMon/GridAtaques")))
        ataques << l.join(QLatin1Char('|'));
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmNewMon/GridTAL")))
        talentos << l.join(QLatin1Char('|'));
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmNewMon/GridPRC")))
        pericias << l.join(QLatin1Char('|'));
    EXPECT_TRUE(ataques.join('\n').contains(QStringLiteral("Clava Grande"))) << ataques.join('\n').toStdString();
    EXPECT_TRUE(ataques.join('\n').contains(QStringLiteral("Azagaia"))) << ataques.join('\n').toStdString();
    EXPECT_TRUE(talentos.join('\n').contains(QStringLiteral("Vitalidade"))) << talentos.join('\n').toStdString();
    EXPECT_TRUE(pericias.join('\n').contains(QStringLiteral("Escalar"))) << pericias.join('\n').toStdString();
    // The loaded creature keeps its own challenge; a larger size and another type give the
    // editor's estimate: 2 for four dragon hit dice, 3 for a colossal size, 1 for its senses.
    EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/EdtND")), "3");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmNewMon/CmbTAMANHO"), QStringLiteral("Colossal")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmNewMon/CmbESPACO"), QStringLiteral("9")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/CmbALCANCE")), "9");
    EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/LbProg2")), "Colossal+");
    EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/EdtND")), "5");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmNewMon/CmbTIPO"), QStringLiteral("Dragão")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmNewMon/CmbDV"), QStringLiteral("d12")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/CmbREFLEXOS")), "Bom");
    EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/EdtND")), "6");
    // She has shared no creature yet: nothing to reopen, and reading wrote nothing.
    EXPECT_EQ(m.Descreve(QStringLiteral("FrmNewMon/CmbReabrir")).value("itens").toArray(), QJsonArray());
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM comum.monstro"), comunsAntes);

    // A masterwork longsword: she types the mark the attack list shows for one.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmNewMon/CmbATAQUE"), QStringLiteral("Espada Longa")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmNewMon/EdtMAGICO"), QStringLiteral("op")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/EdtMAGICO")), "OP");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmNewMon/BtnAddATQ")));

    // She names it and saves: the server holds her ogre, now a dragon, under a user's id, with its
    // attacks and every item it carries, and a second save updates the same creature.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmNewMon/EdtMONSTRO"), QStringLiteral("Ogro da Mestra, o Faminto")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmNewMon/Rectangle88")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Criatura Salva e Adicionada a Sua Lista!")));
    const std::string onde = " FROM comum.monstro WHERE MONSTRO = 'Ogro da Mestra, o Faminto'";
    const std::string id = Guardado("SELECT ID" + onde);
    EXPECT_GE(QString::fromStdString(id).toLongLong(), 10001);
    EXPECT_EQ(Guardado("SELECT ID_FON || '/' || PAGINA || '/' || TIPO || '/' || FORCA" + onde), "99/" + IdDe(kMestre) + "/Dragão/21");
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM comum.monstro_atq WHERE ID > 1000000 AND ID_MON = " + id),
              std::to_string(m.Linhas(QStringLiteral("FrmNewMon/GridAtaques")).size() - 1));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM comum.monstro_atq WHERE MAGICO = 'OP' AND ID_MON = " + id), "1");
    // Its hide armour, great club and javelins.
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM comum.monstro_item WHERE ID_MON = " + id), "3");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmNewMon/EdtFORCA"), QStringLiteral("23")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmNewMon/Rectangle88")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Criatura Salva e Adicionada a Sua Lista!")));
    EXPECT_EQ(Guardado("SELECT COUNT(*) || '/' || MAX(FORCA)" + onde), "1/23");
    // "Voltar" hides the editor; the bestiary is where she left it.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmNewMon/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmNewMon")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/Grid")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMonstros")));
    // Back on the campaign's settings, where her evening goes on.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/EdtID_PER")));
}

TEST_F(NoiteDeJogo, AylaGanhaRacaEAtributosNasPaginasDeIdentidadeENiveis)
{
    Copia &j = *jogador;
    // A new character opens on its identity page: a human, whose age is a human's starting age.
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/CmbRac")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbRac"), QStringLiteral("Humano")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSetRac")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmPersona/CmbTAM"), QStringLiteral("Médio")));
    const int idade = j.Le(QStringLiteral("FrmPersona/EdtIdade")).trimmed().toInt();
    EXPECT_GE(idade, 15) << "a human's starting age";
    EXPECT_LT(idade, 35) << "no middle age for a new character";
    // Height and weight say their units, and the race's figures are in them.
    for (const char *rotulo : {"Altura (m)", "Peso (kg)"})
        EXPECT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmPersona/@") + QLatin1String(rotulo), {}, kInstante));
    const auto numero = [&j](const char *campo) {
        return j.Le(QLatin1String(campo)).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    const double altura = numero("FrmPersona/EdtAltura"), peso = numero("FrmPersona/EdtPeso");
    EXPECT_TRUE(altura >= 1.2 && altura <= 2.2) << "a human's height in metres: " << altura;
    EXPECT_TRUE(peso >= 30 && peso <= 150) << "a human's weight in kilograms: " << peso;
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbSexo"), QStringLiteral("Feminino")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbTen1"), QStringLiteral("Leal")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbTen2"), QStringLiteral("Bom")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}));

    // Advancement: the scores, then a fighter's first level.
    const QStringList &atributos = kAtributos;
    const QStringList valores{"16", "14", "14", "10", "12", "8"};
    ASSERT_TRUE(PrimeiroNivel(j, valores, QStringLiteral("Guerreiro")));
    // The window lives on after the level page's save: the page comes back from the
    // reassembly with its strip unlocked, and its pages still open.
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER")));
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtNV")), "1");
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnTPER")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/EdtIdade")));
    EXPECT_EQ(j.Le(QStringLiteral("FrmPersona/EdtIdade")).trimmed().toInt(), idade);
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnTNIV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/CmbNiveis")));
    // The scores come back from the server as typed (the sheet shows them with no age penalty).
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/Edt") + atributos[i] + QLatin1Char('1')), valores[i]) << atributos[i].toStdString();
}

TEST_F(NoiteDeJogo, AylaSobeAoQuintoNivel)
{
    Copia &j = *jogador;
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER")));
    // The experience first: 10,000 XP reach the fifth level, and the list of levels grows to it.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/EdtXP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtXPAdd"), {}, kInstante));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmNiveis/EdtXPAdd"), QStringLiteral("10000")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnAddXP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmNiveis/EdtNV"), QStringLiteral("5"), kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnFxXP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmNiveis/PXP"), {}, kInstante));
    for (int nivel = 2; nivel <= 5; ++nivel) {
        SCOPED_TRACE(nivel);
        ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmNiveis/CmbNiveis"), QString::number(nivel)));
        ASSERT_TRUE(j.Escreve(QStringLiteral("FrmNiveis/EdtCLasses"), QStringLiteral("Guerreiro")));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSetCla")));
        ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnSalvar")));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSalvar")));
        ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER")));
        ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmNiveis/GridCLA"), QString::number(nivel), kInstante));
    }
    // A human fighter with Int 10: (2 + 1) x 4 at first level and 3 a level after.
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmNiveis/LbTotPer"), QStringLiteral("/24")));
    // A change given up with Cancelar: the fifth level taken off, then kept after all. The
    // window works on, page icons and all.
    ASSERT_TRUE(j.Celula(QStringLiteral("FrmNiveis/GridCLA"), 5, 3));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/SpeedButton5")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnSalvar")));
    ASSERT_EQ(j.Linhas(QStringLiteral("FrmNiveis/GridCLA")).value(5).value(3), QString()) << "the level was not taken off";
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnCancel")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtNV")), "5");
    EXPECT_EQ(j.Linhas(QStringLiteral("FrmNiveis/GridCLA")).value(5).value(3), QStringLiteral("Guerreiro"));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnTPER")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/CmbRac")));
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmPersona/CmbRac"), QStringLiteral("Humano")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnTNIV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/CmbNiveis")));
    // The hub's card follows the level.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    // The hub is back on the list the character was opened from, and stays on screen.
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    EXPECT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, 1000));
    const auto linhas = j.Linhas(QStringLiteral("FrmInter/lbGrid"));
    bool quinto = false;
    for (const QStringList &l : linhas)
        quinto = quinto || (l.value(0).startsWith(QStringLiteral("Ayla")) && l.value(0).contains(QStringLiteral("Guerreiro 5")));
    EXPECT_TRUE(quinto) << "the card still shows an older level";
}

TEST_F(NoiteDeJogo, AMestraDaAAylaArmaduraEscudoEArmas)
{
    Copia &m = *mestre;
    // The master's items: each taken from the rules and given to Ayla, free of charge.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnItens")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnNewCst"), {}, kInstante));
    for (const QString &item : kEquipamento) {
        SCOPED_TRACE(item.toStdString());
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnNewCst")));
        ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDescricao/EdtContendo"), {}, kInstante));
        ASSERT_TRUE(m.Escreve(QStringLiteral("FrmDescricao/EdtContendo"), item));
        // The picker opens on the customisable templates; any kind of item shows all of them.
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/CmbItemCla"), QStringLiteral("Todas")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnListar")));
        ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmDescricao/Grid"), item, kInstante));
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/Grid"), item));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnEscolher")));
        ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridCustom"), item, kInstante));
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCampanha/GridCustom"), item));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/RbGratis")));
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCampanha/CmbPDJItm"), QStringLiteral("Ayla")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnEnviaITM")));
        ASSERT_TRUE(Ciente(m, QStringLiteral("Item Enviado para o Jogador: Ayla")));
    }
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.itens WHERE ITEM IN ('Brunea', 'Escudo Pesado de Aço', "
                       "'Espada Longa', 'Arco Curto') AND ID_PER = (SELECT ID FROM campanha.personagem "
                       "WHERE NOME = 'Ayla')"),
              "4");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaItens")));
}

TEST_F(NoiteDeJogo, AylaVesteABruneaEmbracaOEscudoEVeAFicha)
{
    Copia &j = *jogador;
    // Ayla opens from the hub's list with what the master gave her.
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTITM")));
    for (const QString &item : kEquipamento)
        ASSERT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmItens/GridITM"), item)) << item.toStdString();
    // The armour and the shield go on the body.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTESP")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbEspTrs"), QStringLiteral("Brunea")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbEscudo"), QStringLiteral("Escudo Pesado de Aço")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/CmbEscudo"), QStringLiteral("Escudo Pesado de Aço"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    // The weapons she carries are her attacks.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTATQ")));
    for (const char *arma : {"Espada Longa", "Arco Curto"})
        EXPECT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmItens/GridATQ"), QLatin1String(arma), 5000));

    // The sheet's three pages.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFIC")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
    const QString frente = Pagina(j, QStringLiteral("BtnFrente"), QStringLiteral("Surpresa"));
    ASSERT_FALSE(frente.isEmpty()) << "the front page did not show";
    // Scale mail +4 (at most Dex +3) and a heavy shield +2: CA 16 + Dex, touch 10 + Dex,
    // flat-footed 16 (with Dex 13: 17 / 11 / 16).
    static const QRegularExpression des(QStringLiteral("DES\\s+(\\d+)"));
    static const QRegularExpression ca(QStringLiteral("CA\\s+(\\d+)\\s+Toque\\s+(\\d+)\\s+Surpresa\\s+(\\d+)"));
    const auto d = des.match(frente), c = ca.match(frente);
    ASSERT_TRUE(d.hasMatch() && c.hasMatch()) << frente.left(1500).toStdString();
    const int mod = std::min(3, d.captured(1).toInt() / 2 - 5);
    EXPECT_EQ(c.captured(1).toInt(), 16 + mod) << "CA";
    EXPECT_EQ(c.captured(2).toInt(), 10 + mod) << "Toque";
    EXPECT_EQ(c.captured(3).toInt(), 16) << "Surpresa";
    // A human in medium armour walks 6 m, not 9 m.
    static const QRegularExpression desloc(QStringLiteral("Deslocamentos\\s+([^\\n]*)"));
    const QString anda = desloc.match(frente).captured(1);
    EXPECT_TRUE(anda.contains(QRegularExpression(QStringLiteral("\\b6([,.]0+)?\\s*m")))) << anda.toStdString();
    EXPECT_FALSE(anda.contains(QRegularExpression(QStringLiteral("\\b9([,.]0+)?\\s*m")))) << anda.toStdString();
    EXPECT_FALSE(Pagina(j, QStringLiteral("BtnVerso"), QStringLiteral("Equipamentos")).isEmpty()) << "the back page";
    const QString detalhe = Pagina(j, QStringLiteral("BtnDetalhe"), QStringLiteral("Dados de Vida:"));
    EXPECT_FALSE(detalhe.isEmpty()) << "the detailed page";
    EXPECT_TRUE(detalhe.contains(QRegularExpression(QStringLiteral("CA:\\s*\\+?%1\\b").arg(16 + mod))))
        << detalhe.left(1500).toStdString();
    // The scores typed on the levels page, with no age penalty.
    EXPECT_TRUE(detalhe.contains(QStringLiteral("For 16, Des 14, Con 14, Int 10, Sab 12, Car 8")))
        << detalhe.left(1500).toStdString();
}

TEST_F(NoiteDeJogo, AylaAnotaOuroCompraUmaCordaEAVende)
{
    Copia &j = *jogador;
    const std::string ayla = "(SELECT ID FROM campanha.personagem WHERE NOME = 'Ayla')";
    const auto dinheiro = [&] {
        return Guardado("SELECT printf('%.2f', COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN -VALOR END), 0))"
                        " FROM campanha.itens WHERE ID_PER = " + ayla);
    };
    // The money the page shows is what the server holds.
    const auto mostra = [&] {
        return j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/LbPO"),
                        QString::fromStdString(dinheiro()).replace(QLatin1Char('.'), QLatin1Char(',')), kInstante);
    };
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmItens/BtnITMREC"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const double antes = std::stod(dinheiro());

    // 50 gold pieces found on the road.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnITMREC")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbItens"), QStringLiteral("Outras (Entradas)")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmItens/EdtITMQDT"), QStringLiteral("50")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnSetITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT printf('%.2f', VALOR) || ORIGEM || SOMA FROM campanha.itens WHERE ITEM = 'Outras (Entradas)'"
                       " AND ID_PER = " + ayla),
              "50.00DE");
    EXPECT_DOUBLE_EQ(std::stod(dinheiro()), antes + 50);
    EXPECT_TRUE(mostra());

    // A silk rope from the catalogue, through the rules browser.
    const QString corda = QStringLiteral("Corda de Seda (15 m)");
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnAddITM")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnITMALL")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDescricao/EdtContendo"), {}, kInstante));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmDescricao/EdtContendo"), QStringLiteral("Corda de Seda")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmDescricao/BtnListar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmDescricao/Grid"), corda, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmDescricao/Grid"), corda));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmDescricao/BtnEscolher")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/EdtItem"), corda, kInstante));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmItens/EdtITMQDT"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnSetITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmItens/GridITM"), corda, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const std::string idCorda = Guardado("SELECT ID FROM campanha.itens WHERE ITEM = 'Corda de Seda (15 m)' AND ID_PER = " + ayla);
    EXPECT_EQ(Guardado("SELECT printf('%.0f|%.0f|%.2f|', QTDE, ATUAL, VALOR) || ORIGEM || SOMA FROM campanha.itens WHERE"
                       " ID = " + idCorda),
              "1|1|10.00|CS");
    EXPECT_DOUBLE_EQ(std::stod(dinheiro()), antes + 40);
    EXPECT_TRUE(mostra());

    // Sold back: the row is closed, the sale row brings the money in at the campaign's rate.
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/GridITM"), corda));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/LbNmItm"), corda, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbITMTp"), QStringLiteral("V - Vender")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnSetITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT printf('%.0f', ATUAL) || ORIGEM FROM campanha.itens WHERE ID = " + idCorda), "0V");
    const std::string venda = Guardado("SELECT printf('%.0f|%.0f|', QTDE, ATUAL) || ORIGEM || SOMA FROM campanha.itens"
                                       " WHERE ID_VENDIDO = " + idCorda);
    EXPECT_EQ(venda, "1|0|VE");
    const double ganho = std::stod(dinheiro()) - (antes + 40);
    EXPECT_GT(ganho, 0);
    EXPECT_LE(ganho, 10);
    EXPECT_TRUE(mostra());
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));

    // Back to the sheet, where the next chapter starts.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFIC")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
}

TEST_F(NoiteDeJogo, AylaOlhaSuasMagiasEVoltaAFicha)
{
    Copia &j = *jogador;
    // From the sheet's strip: a fighter has only her three personal lists to choose from.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFichas/BtnTMAG")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/CmbClasse"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const QJsonArray fontes = j.Descreve(QStringLiteral("FrmMagias/CmbClasse")).value("itens").toArray();
    EXPECT_EQ(fontes, (QJsonArray{QStringLiteral("Conhecidas"), QStringLiteral("Preparadas"), QStringLiteral("Favoritas")}));
    // The board stays closed until the master opens it.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmMagias/BtnVTT")));
    EXPECT_TRUE(Ciente(j, QStringLiteral("O VTT não está Liberado pelo Mestre!")));
    // Leaving saves her lists to the sheet and goes back to it.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmMagias/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    const std::string ficha = Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Ayla'");
    EXPECT_NE(ficha.find("[Magias]"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("Conhecidas="), std::string::npos) << ficha;
}

}  // namespace noite

// The first combat: initiative, spells and attacks, its end and experience, the board opened, Kael, a server restart.

#include "NoiteDeJogo.h"

namespace noite {

TEST_F(NoiteDeJogo, OCombateComecaComAylaEOsDoisGoblinsNaIniciativa)
{
    Copia &m = *mestre, &j = *jogador;
    // The master opens the session's tracker and lists enemies by name for the players.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/RbLstNm")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnPDJ")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmINI/GridPDM"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/GridPDM"), QStringLiteral("Ayla")));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmINI/Grid"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnPDM")));
    for (const QString &goblin : {QStringLiteral("Goblin A"), QStringLiteral("Goblin B")}) {
        ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmINI/GridPDM"), goblin, kInstante));
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/GridPDM"), goblin));
        ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmINI/Grid"), goblin, kInstante));
        // A goblin warrior enters with the 5 hit points its 1d8+1 lists, not the die's 9.
        EXPECT_EQ(NaGrade(m, goblin, QStringLiteral("*PV")).trimmed(), QStringLiteral("5/5")) << Combatentes(m);
    }
    // Her AC counts the scale mail and the heavy shield she wears, on the grid and on her page.
    {
        const int des = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("*DES")).trimmed().toInt();
        const int mod = std::min(3, des / 2 - 5);
        const QString ca = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("CA"));
        EXPECT_TRUE(ca.contains(QRegularExpression(QStringLiteral("^\\D*%1\\b.*T:\\s*\\+?%2\\b.*S:\\s*\\+?16\\b").arg(16 + mod).arg(10 + mod))))
            << "Des " << des << ", CA " << ca.toStdString() << "; stored: "
            << [] {
                   const std::string doc = Guardado("SELECT INICIATIVAS FROM campanha.campanha");
                   const size_t pdj = doc.find("PDJ_");
                   return pdj == std::string::npos ? std::string("no PDJ_ key") : doc.substr(pdj, 1500);
               }();
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), QStringLiteral("Ayla")));
        EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/WBMonstro"),
                             QStringLiteral("CA: %1 Toque: %2 Surpresa: 16").arg(16 + mod).arg(10 + mod), kInstante));
    }
    // Ayla's sheet is open on the player's side: it hears the master's requests.
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));

    // Initiative: the master rolls for the goblins; Ayla is asked and rolls on her own copy.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnRola")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmRolagens/BtnSort"), {}, kInstante));
    // Who rolls: every combatant, marked on the targets' grid; the player's character is
    // asked on her own copy.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/RbAlvAll")));
    for (const char *quem : {"Ayla", "Goblin A", "Goblin B"})
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmRolagens/GridPlays"), QLatin1String(quem)));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnSort")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmTeste/BtnSort")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmTeste/BtnSort")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmTeste")));
    if (m.Descreve(QStringLiteral("FrmRolagens")).value("visivel").toBool()) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnClose")));
    }
    // A row not rolled yet shows its base ("INI", hidden) as its initiative: each row is
    // waited for until the two differ, as the tracker itself judges a roll.
    const auto rolada = [&m](const char *quem) {
        bool ok = false, okBase = false;
        const int ini = NaGrade(m, QLatin1String(quem), QStringLiteral("*Inicia")).trimmed().toInt(&ok);
        const int base = NaGrade(m, QLatin1String(quem), QStringLiteral("INI")).trimmed().toInt(&okBase);
        return ok && (!okBase || ini != base);
    };
    for (const char *quem : {"Ayla", "Goblin A", "Goblin B"}) {
        SCOPED_TRACE(quem);
        EXPECT_TRUE(AteQue(m, [&] { return rolada(quem); })) << "no rolled initiative in the grid";
    }
    // The combat starts and is saved on the server, with no refusal on screen.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnINI")));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/LabTopo"), QStringLiteral("Turno"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << "a save was refused";
    const std::string iniciativas = Guardado("SELECT INICIATIVAS FROM campanha.campanha");
    EXPECT_NE(iniciativas.find("Goblin B"), std::string::npos) << iniciativas.substr(0, 400);
    EXPECT_EQ(m.Erros().indexOf(QStringLiteral("NÃO foi Salvo")), -1) << m.Erros().toStdString();
}

TEST_F(NoiteDeJogo, AMestraConsultaAsMagiasDeUmMagoPeloRastreador)
{
    Copia &m = *mestre;
    // Ayla's spell lists as stored (her own copy may write her hit points meanwhile).
    const auto magiasDaAyla = [] {
        const QString ficha = QString::fromStdString(Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Ayla'"));
        const qsizetype i = ficha.indexOf(QStringLiteral("[Magias]"));
        return i < 0 ? QString() : ficha.mid(i).section(QStringLiteral("\r\n\r\n"), 0, 0);
    };
    const QString magiasAntes = magiasDaAyla();
    ASSERT_FALSE(magiasAntes.isEmpty());
    // From the tracker the page lists every casting class; the master sets the scores and
    // the level of the caster she looks at.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnMagia")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/ChkAllCla"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    const QJsonArray fontes = m.Descreve(QStringLiteral("FrmMagias/CmbClasse")).value("itens").toArray();
    ASSERT_TRUE(fontes.contains(QStringLiteral("Mago"))) << QJsonDocument(fontes).toJson().toStdString();
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMagias/EdtInt"), QStringLiteral("16")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbNv"), QStringLiteral("3")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbClasse"), QStringLiteral("Mago")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/CmbCIR"), {}, kInstante));
    // A level-3 wizard with Int 16: 4, 2 + 1 and 1 + 1 a day; all cantrips and 3 + 3 + 2
    // first-circle spells known; nothing cast.
    const QList<QStringList> vagas = m.Linhas(QStringLiteral("FrmMagias/Grid"));
    ASSERT_EQ(vagas.size(), 3);
    EXPECT_EQ(vagas[0].mid(0, 3), (QStringList{"T", "8", ""}));
    EXPECT_EQ(vagas[1].mid(0, 4), (QStringList{"4", "3", "2", ""}));
    EXPECT_EQ(vagas[2].value(1), QStringLiteral("0"));
    // Circle 1 lists the first-circle arcane spells; the text filter narrows them.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbCIR"), QStringLiteral("1")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Mísseis Mágicos"),
                         kInstante));
    const qsizetype todas = m.Linhas(QStringLiteral("FrmMagias/GridMAG")).size();
    EXPECT_GT(todas, 3);
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMagias/EdtContendo"), QStringLiteral("Mísseis")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // Names and descriptions holding the text: fewer rows, the missiles among them.
    const QList<QStringList> achadas = m.Linhas(QStringLiteral("FrmMagias/GridMAG"));
    EXPECT_LT(achadas.size(), todas);
    QString circulo;
    for (const QStringList &l : achadas)
        if (l.value(4) == QStringLiteral("Mísseis Mágicos"))
            circulo = l.value(5);
    EXPECT_EQ(circulo, QStringLiteral("1 Mag"));
    // Each user's own note on the spell, in this campaign: the master sees hers only.
    QString idMisseis;
    for (const QStringList &l : achadas)
        if (l.value(4) == QStringLiteral("Mísseis Mágicos"))
            idMisseis = l.value(0);
    ASSERT_FALSE(idMisseis.isEmpty());
    const std::string campanha = Guardado("SELECT ID FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'");
    for (const auto &[dono, nota] : {std::pair{IdDe(kMestre), "Nota da mestra"}, std::pair{IdDe(kJogador), "Nota do jogador"}})
        servidor->sql("INSERT INTO comum.magia (ID_MAG, ID_PER, ID_USU, ID_CMP, MAGIA, NOTA) VALUES (" +
                      idMisseis.toStdString() + ", 0, " + dono + ", " + campanha + ", 'Mísseis Mágicos', '" + nota + "')");
    // Opening the spell shows it worked out at caster level 3: a medium range of 39 m.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Mísseis Mágicos")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/LaySet"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMagias/LbMagia")), QStringLiteral("Mísseis Mágicos"));
    const QString descricao = m.Le(QStringLiteral("FrmMagias/MemoDesc"));
    EXPECT_TRUE(descricao.contains(QStringLiteral("Alcance: Médio (39m)"))) << descricao.toStdString();
    EXPECT_EQ(m.Le(QStringLiteral("FrmMagias/MemNotas")), QStringLiteral("Nota da mestra"));
    // The first close goes back to the list.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/GridMAG"), {}, kInstante));
    // Leaving goes back to the tracker; looking stores nothing in anyone's sheet.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    EXPECT_EQ(magiasDaAyla(), magiasAntes);
}

TEST_F(NoiteDeJogo, AMestraConjuraMisseisMagicosNumGoblin)
{
    Copia &m = *mestre;
    // The same wizard from the tracker's page, casting at a goblin of the running combat.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnMagia")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/ChkAllCla"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbNv"), QStringLiteral("3")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbClasse"), QStringLiteral("Mago")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/CmbCIR"), {}, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbCIR"), QStringLiteral("1")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Mísseis Mágicos"),
                         kInstante));
    const QString antes = m.Linhas(QStringLiteral("FrmMagias/Grid")).value(2).value(1);
    // The damage spell's target panel lists the combatants; nothing marked is refused.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Mísseis Mágicos")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/LayAlvos"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridPlays"), QStringLiteral("Goblin A"),
                         kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnConJurar")));
    EXPECT_TRUE(Ciente(m, QStringLiteral("Defina o(s) alvo(s) da magia, clicando no Grid")));
    // The refusal reads the target list again; the click comes once the page is idle.
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/GridPlays"), QStringLiteral("Goblin A")));
    // The click's mark lands once the page has handled it: wait for it, not read at once.
    const auto marcado = [&m] {
        for (const QStringList &l : m.Linhas(QStringLiteral("FrmMagias/GridPlays")))
            if (l.value(1).startsWith(QStringLiteral("Goblin A")) && l.value(0) == QStringLiteral("»"))
                return true;
        return false;
    };
    EXPECT_TRUE(AteQue(m, marcado, kInstante)) << "Goblin A is not marked";
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnConJurar")));
    // A damage spell goes to the dice form, ready to roll: the spell's dice in its result
    // box, no save to ask, and the goblin marked there as on the page.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmRolagens/MenResult"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmRolagens/MenResult"), QStringLiteral("1d4+1"),
                         kInstante));
    bool naRolagem = false;
    QStringList vistas;
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmRolagens/GridPlays"))) {
        naRolagem = naRolagem || (l.value(1).startsWith(QStringLiteral("Goblin A")) && l.value(0) == QStringLiteral("»"));
        vistas << l.join(u'|');
    }
    EXPECT_TRUE(naRolagem) << "Goblin A is not marked on the dice form: " << vistas.join(u';').toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The cast closes the spell and counts one more first-circle spell today; the master's
    // cast from the tracker is kept in no character's sheet.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/GridMAG"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(m.Linhas(QStringLiteral("FrmMagias/Grid")).value(2).value(1), QString::number(antes.toInt() + 1));
    EXPECT_EQ(Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Ayla'").find("Conj_"), std::string::npos);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
}

TEST_F(NoiteDeJogo, AMestraDaUmaArmaMagicaAAyla)
{
    Copia &m = *mestre, &j = *jogador;
    // The wizard of the tracker enchants Ayla's sword: the weapon panel takes the place of a
    // roll, and its button sends the weapon to Ayla's copy, which keeps the spell active.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnMagia")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/ChkAllCla"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbNv"), QStringLiteral("3")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbClasse"), QStringLiteral("Mago")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/CmbCIR"), {}, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbCIR"), QStringLiteral("1")));
    // The text filter still holds the missiles of the last cast.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMagias/EdtContendo"), QStringLiteral("Arma Mágica")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Arma Mágica"),
                         kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Arma Mágica")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/LayAlvos"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridPlays"), QStringLiteral("Ayla"),
                         kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/GridPlays"), QStringLiteral("Ayla")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnConJurar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/PArma"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMagias/CmbAC")), QStringLiteral("1"));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbArma"), QStringLiteral("Espada Longa")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMagias/EdtDD"), QStringLiteral("1")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbDD"), QStringLiteral("d8")));
    const std::string ativa = "SELECT COUNT(*) FROM campanha.ativos WHERE ACAO = 'Arma Mágica (Magia)'";
    const std::string antes = Guardado(ativa);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnSetATQ")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(AteQue(j, [&] { return Guardado(ativa) != antes; })) << "Ayla's copy never kept the weapon spell";
    EXPECT_FALSE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/PArma"), {}, 500));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMagias/EdtContendo"), QString()));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
}

TEST_F(NoiteDeJogo, DuasRodadasDeAtaquesDanoTestesEEfeitos)
{
    Copia &m = *mestre, &j = *jogador;
    const QString pvGoblin = NaGrade(m, QStringLiteral("Goblin A"), QStringLiteral("*PV"));
    const QString pvAyla = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("*PV"));
    ASSERT_FALSE(pvGoblin.isEmpty());
    ASSERT_TRUE(VezDaAyla(m, j));

    // Ayla attacks through her actions: the dice form opens with her weapons among its kinds.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTACT")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes"), QStringLiteral("Ayla"), kInstante))
        << "the actions form is captioned with another character";
    // It opens on the active effects; the user picks the combat actions once it is up.
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnATQ")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAcoes/LbTitulo"), QStringLiteral("Ações de Ataques"),
                         kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/@Ataque Corpo a Corpo")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnConfirma")));
    // The kind it opens on is set up: its base list is there.
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmRolagens/CmbBase"), QStringLiteral("Base de Ataque 1"),
                         kInstante));
    QStringList tipos;
    for (const QJsonValue &t : j.Descreve(QStringLiteral("FrmRolagens/CmbRola")).value("itens").toArray())
        tipos << t.toString();
    for (const char *arma : {"Espada Longa", "Arco Curto"})
        EXPECT_TRUE(tipos.join('|').contains(QLatin1String(arma))) << arma << " is not among " << tipos.join('|').toStdString();
    ASSERT_TRUE(EscolheArma(j, QStringLiteral("Espada Longa")));
    ASSERT_TRUE(SoOAlvo(j, QStringLiteral("Goblin A")));
    // A 15 on the die hits a goblin; the longsword's 1 and Str 16 make 4 damage.
    ASSERT_TRUE(RolaComOsDados(j, QStringLiteral("15"), QStringLiteral("1")));
    // The master's copy receives the blow and applies it.
    // The master is told the player typed the dice, in the players' messages beside the
    // tracker; the blow does not wait behind it. He marks it read.
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMensagensJogadores/MemoMensagens"),
                         QStringLiteral("digitou manualmente"), kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMensagensJogadores/BtnMensagensLidas")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDano/BtnTotal")))
        << "the channel holds: " << Guardado("SELECT group_concat(DEST || ':' || COMANDO, ' ## ') FROM campanha.callback");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDano/BtnTotal")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmDano")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    const QString pvGoblinDepois = NaGrade(m, QStringLiteral("Goblin A"), QStringLiteral("*PV"));
    EXPECT_EQ(PvAtual(pvGoblinDepois), PvAtual(pvGoblin) - 4) << Combatentes(m);
    // The detail panel shows the new hit points.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), QStringLiteral("Goblin A")));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/WBMonstro"), pvGoblinDepois, 5000));

    // The same through the dice form itself, on the second goblin (5 hit points, a goblin
    // warrior's 1d8+1): the same weapon and base again in the round makes the form ask before
    // it rolls, and this blow misses (a 2 on the die is far below its AC 15): the goblin
    // stands for Kael later.
    const QString pvGoblinB = NaGrade(m, QStringLiteral("Goblin B"), QStringLiteral("*PV"));
    ASSERT_FALSE(pvGoblinB.isEmpty());
    EXPECT_EQ(pvGoblinB.section(QLatin1Char('/'), 1).trimmed(), QStringLiteral("5")) << Combatentes(m);
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmRolagens/BtnAtc")));
    ASSERT_TRUE(EscolheArma(j, QStringLiteral("Espada Longa")));
    ASSERT_TRUE(SoOAlvo(j, QStringLiteral("Goblin B")));
    ASSERT_TRUE(RolaComOsDados(j, QStringLiteral("2"), QStringLiteral("1")));
    ASSERT_TRUE(j.Responde(QStringLiteral("Confirma repetir o mesmo ataque?"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMensagensJogadores/MemoMensagens"),
                         QStringLiteral("digitou manualmente"), kInstante));
    // The master's window shows the miss and its roll; she confirms it.
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmDano/LbTotal"), QStringLiteral("FALHA NO ATAQUE"), kInstante));
    EXPECT_TRUE(m.Le(QStringLiteral("FrmDano/LbTotal")).contains(QStringLiteral("Goblin B"))) << m.Le(QStringLiteral("FrmDano/LbTotal")).toStdString();
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmDano/BtnConfirma"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDano/BtnConfirma")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmDano")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(NaGrade(m, QStringLiteral("Goblin B"), QStringLiteral("*PV")), pvGoblinB) << Combatentes(m);
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmRolagens/BtnClose")));

    // The first goblin strikes back: a 15 hits no one in heavy armour, a natural 20 always hits
    // under this campaign's rule, and its 1 on the die is what Ayla loses.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), QStringLiteral("Goblin A")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnRola")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmRolagens/BtnSort"), {}, kInstante));
    // The goblin's morningstar is among its kinds, with its base.
    ASSERT_TRUE(EscolheArma(m, QStringLiteral("Maça-Estrela")))
        << "the goblin has no weapon attack among: "
        << QJsonDocument(m.Descreve(QStringLiteral("FrmRolagens/CmbRola")).value("itens").toArray()).toJson().toStdString();
    ASSERT_TRUE(SoOAlvo(m, QStringLiteral("Ayla")));
    ASSERT_TRUE(RolaComOsDados(m, QStringLiteral("20"), QStringLiteral("1")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDano/BtnTotal")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmDano/BtnTotal")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmDano")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    QString pvAylaDepois;
    AteQue(m, [&] {
        pvAylaDepois = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("*PV"));
        return !pvAylaDepois.isEmpty() && pvAylaDepois != pvAyla;
    });
    EXPECT_EQ(PvAtual(pvAylaDepois), PvAtual(pvAyla) - 1) << "the tracker: " << Combatentes(m);
    // Her own sheet shows the same, and her stored sheet keeps the damage.
    QString pvFicha;
    EXPECT_TRUE(AteQue(j, [&] {
        pvFicha = j.Le(QStringLiteral("FrmFichas/EdtPV"));
        return PvAtual(pvFicha) == PvAtual(pvAylaDepois);
    })) << "Ayla's sheet shows " << pvFicha.toStdString() << ", the tracker " << pvAylaDepois.toStdString();
    EXPECT_EQ(Guardado("SELECT PV FROM campanha.personagem WHERE NOME = 'Ayla'"),
              QString::number(PvAtual(pvAylaDepois)).toStdString());

    // The house rule on the test tabs is the one chosen.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnTstRes")));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmRolagens/LbCritico"),
                         QStringLiteral("Sucesso Automático (20)"), 5000));
    EXPECT_FALSE(m.Le(QStringLiteral("FrmRolagens/LbCritico")).contains(QStringLiteral("Natural vale 30")));
    // A saving throw asked of Ayla: her copy rolls it and the answer reaches the grid.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmRolagens/CmbRola"), QStringLiteral("Fortitude")));
    ASSERT_TRUE(SoOAlvo(m, QStringLiteral("Ayla")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnSort")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmTeste/BtnSort")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmTeste/BtnSort")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmTeste")));
    // The answer reaches the master as a notice.
    ASSERT_TRUE(m.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("Teste de Fortitude Ayla")));
    const QString avisoTeste = m.Mensagem().value("texto").toString();
    ASSERT_TRUE(Ciente(m, QStringLiteral("Teste de Fortitude Ayla")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnClose")));
    QString teste;
    AteQue(m, [&] {
        teste = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("*Teste"));
        return !teste.trimmed().isEmpty();
    });
    EXPECT_FALSE(teste.trimmed().isEmpty()) << "the test's answer is not in the grid";
    // Its value: a d20 plus her Fortitude (a fifth-level fighter's +4, Con 14's +2), the
    // number the notice gave; under this campaign's rule a natural 20 counts 99 and a 1 -99.
    {
        static const QRegularExpression numero(QStringLiteral("-?\\d+"));
        const int valor = numero.match(teste).captured(0).toInt();
        EXPECT_TRUE((valor >= 2 + 6 && valor <= 19 + 6) || valor == 99 + 6 || valor == -99 + 6) << teste.toStdString();
        EXPECT_TRUE(avisoTeste.contains(QString::number(valor))) << avisoTeste.toStdString() << " / " << teste.toStdString();
    }

    // Stunned for one round: it says so, and it is gone once the round has turned.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnSTS")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/@Atordoado")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmAcoes/EdtRodadas"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnConfirma")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnATV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes/lbGrid"), QStringLiteral("Restam: 1"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const std::string atordoado = "SELECT COUNT(*) FROM campanha.ativos WHERE ACAO LIKE '%Atordoado%'";
    EXPECT_EQ(Guardado(atordoado), "1");
    // Her row on the master's tracker as the effect began: its end must bring it back.
    const QString caAtordoada = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("CA"));
    const QString rodada = m.Le(QStringLiteral("FrmINI/LabTopo"));
    // Two rounds: every combatant acts in each. The effect runs out on the way, and Ayla's
    // copy says so.
    bool expirou = false;
    for (int vez = 0; vez < 6; ++vez) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnINI")));
        ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
        ASSERT_TRUE(VezDaAyla(m, j, &expirou));
    }
    EXPECT_NE(m.Le(QStringLiteral("FrmINI/LabTopo")), rodada);
    if (!expirou)
        ASSERT_TRUE(j.Responde(QStringLiteral("A ação Atordoado Foi desativada"), QStringLiteral("OK")));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnATV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const QString ativas = j.Le(QStringLiteral("FrmAcoes/lbGrid"));
    EXPECT_FALSE(ativas.contains(QStringLiteral("Atordoado"))) << "the effect did not expire: " << ativas.toStdString();
    EXPECT_EQ(Guardado(atordoado), "0") << "the expired effect's row is still on the server";
    // The master's row shows her armour class without the stun once it has run out (the
    // row follows her sheet at each turn and when the master refreshes the tracker).
    QString caDepois;
    EXPECT_TRUE(AteQue(m, [&] {
        if (!m.Clica(QStringLiteral("FrmINI/BtnRefresh")) || !m.Espera(QStringLiteral("ocioso"), {}))
            return false;
        caDepois = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("CA"));
        return caDepois.startsWith(QStringLiteral("18 "));
    })) << "before: " << caAtordoada.toStdString() << ", after: " << caDepois.toStdString() << Combatentes(m);
    // Every turn was saved: no refusal on the master's screen, and the server has the rounds.
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    EXPECT_EQ(m.Erros().indexOf(QStringLiteral("NÃO foi Salvo")), -1) << m.Erros().toStdString();
    EXPECT_NE(Guardado("SELECT INICIATIVAS FROM campanha.campanha").find("Goblin A"), std::string::npos);
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnClose")));
}

TEST_F(NoiteDeJogo, AMestraEncerraOCombateEDaAExperiencia)
{
    Copia &m = *mestre;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnFim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmXP_PO/GridPDJ"), QStringLiteral("Ayla"), kInstante));
    // Ayla is a level-5 character; the goblins are challenge 1/3 each.
    EXPECT_EQ(NaGrade(m, QStringLiteral("FrmXP_PO/GridPDJ"), QStringLiteral("Personagem"), QStringLiteral("Ayla"),
                      QStringLiteral("NEP")),
              "5")
        << m.Linhas(QStringLiteral("FrmXP_PO/GridPDJ")).value(0).join(QLatin1Char('|')).toStdString();
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmXP_PO/GridPDM")))
        if (l.join(QLatin1Char(' ')).contains(QStringLiteral("Goblin"))) {
            EXPECT_TRUE(l.contains(QStringLiteral("1/3"))) << l.join(QLatin1Char('|')).toStdString();
        }
    // Two CR 1/3 foes for one level-5 character: a third of the 300 XP a CR 1 foe gives at
    // that level, each (counted as 1, they would give 600).
    const double xp = NaGrade(m, QStringLiteral("FrmXP_PO/GridPDJ"), QStringLiteral("Personagem"),
                              QStringLiteral("Ayla"), QStringLiteral("XP"))
                          .toDouble();
    EXPECT_NEAR(xp, 200.0, 1.0);
    // Her experience as the campaign stores it ([XPTotal] of the campaign's document).
    const std::string ayla = Guardado("SELECT ID FROM campanha.personagem WHERE NOME = 'Ayla'");
    const auto xpGuardado = [&ayla] {
        const QString doc = QString::fromStdString(Guardado("SELECT CONFIGS FROM campanha.campanha"));
        const QRegularExpression linha(QStringLiteral("(?:^|\\n)%1=(\\d+)\\s*(?:\\r?\\n|$)").arg(QString::fromStdString(ayla)));
        return linha.match(doc).captured(1).toInt();
    };
    const int antes = xpGuardado();
    EXPECT_GE(antes, 10000);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/@Confirmar as Experiências")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmXP_PO/LbTopo"), QStringLiteral("Tesouros do Combate"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    EXPECT_EQ(xpGuardado(), antes + 200);
    // And as Ayla's copy shows it on her levels page.
    Copia &j = *jogador;
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTNIV")));
    EXPECT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmNiveis/EdtXP"), QString::number(antes + 200)));
}

// The master opens the campaign's virtual tabletop from the tracker: it loads stage by
// stage to the board with his tools, his campaign's first scene is stored as the shipped
// template under his campaign, and "Fechar o VTT" closes it.
TEST_F(NoiteDeJogo, AMestraAbreOTabuleiroVirtual)
{
    Copia &m = *mestre;
    const std::string sql = "SELECT ifnull(VTT, '') FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    EXPECT_EQ(Guardado(sql), "");
    // The end of the combat's form is closed first: it stands over the tracker.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/@Fechar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmXP_PO"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
    // Loaded: the wait panel gone, the scene saved, the top bar enabled.
    ASSERT_TRUE(AteQue(m, [&] {
        return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool() && !Guardado(sql).empty();
    })) << m.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    EXPECT_FALSE(m.Le(QStringLiteral("FrmVTT/lblStatus")).contains(QStringLiteral("Não foi possível")));
    // The shipped scene has no picture yet: the board says so on itself, and no message
    // window stands in front of the copy.
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/LbAvisoMapa")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/LbAvisoMapa")), QStringLiteral("Defina um link de uma imagem"));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    EXPECT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/BoxTop02")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/BoxTop21")));
    const std::string cena = Guardado(sql);
    EXPECT_NE(cena.find("Marcador de Seguran"), std::string::npos) << cena.substr(0, 300);
    EXPECT_NE(cena.find("[Cena1]"), std::string::npos) << cena.substr(0, 300);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// The master set a picture from the group's web store for the first scene: the board shows
// it in tiles under the grid, downloaded once; the next opening takes the cached copy.
TEST_F(NoiteDeJogo, AMestraVeOMapaDaCenaSobAGrade)
{
    Copia &m = *mestre;
    LojaMapaNoite loja;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    const size_t secao = cena.find("[Cena1]");
    ASSERT_NE(secao, std::string::npos) << cena.substr(0, 300);
    const size_t fim = cena.find('\n', secao);
    ASSERT_NE(fim, std::string::npos);
    // The scene's picture as the configuration stores it (the master's settings panel),
    // in the document's own line ends.
    const std::string quebra = cena.compare(fim - 1, 1, "\r") == 0 ? "\r\n" : "\n";
    cena.insert(fim + 1, "link=" + loja.url().toStdString() + quebra);
    std::string escapada;
    for (const char c : cena)
        escapada += c == '\'' ? std::string("''") : std::string(1, c);
    const std::string id = Guardado("SELECT ID" + onde);
    servidor->sql("UPDATE campanha.campanha SET VTT = '" + escapada + "' WHERE ID = " + id);

    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI"), {}, kInstante));
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnVTT")));
        ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
        QJsonArray pecas;
        EXPECT_TRUE(AteQue(m, [&] {
            pecas = m.Descreve(QStringLiteral("FrmVTT/VistaVTT")).value("pecas").toArray();
            return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool()
                && pecas.contains(QStringLiteral("ImgFundoLadrilhos=desenhado"));
        })) << QJsonDocument(pecas).toJson().toStdString();
        EXPECT_TRUE(pecas.contains(QStringLiteral("Grid")));
        EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
        // Downloaded the first time only.
        EXPECT_EQ(loja.gets(), 1);
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
        ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    }
    // The stored scene keeps its picture.
    EXPECT_NE(Guardado("SELECT ifnull(VTT, '')" + onde).find("link=" + loja.url().toStdString()), std::string::npos);
}

TEST_F(NoiteDeJogo, KaelNasceDaCriacaoRapidaComOKitELutaNaMesmaNoite)
{
    Copia &m = *mestre, &j = *jogador;
    // The master ended the fight and closed its results before she opened the tabletop;
    // the tracker stays open.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI"), {}, kInstante));

    // The player, invited again while the master prepared the goblins, closes Ayla and
    // makes a fighter with the quick creation and the class kit.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnReturn2")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/BtnConvites")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnConvites")));
    ASSERT_TRUE(j.Responde(QStringLiteral("Você foi Convidado a juntar-se a Campanha: ") + kCampanha,
                           QStringLiteral("Sim e Criar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/EdtNmPer")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmInter/EdtNmPer"), QStringLiteral("Kael")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnExp")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/PainelCriacao/CmbAddTp")));
    const QString painel = QStringLiteral("FrmInter/PainelCriacao/");
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAddTp"), QStringLiteral("Raça")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAdd"), QStringLiteral("Humano")));
    ASSERT_TRUE(j.Clica(painel + QStringLiteral("BtnAdd")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAddTp"), QStringLiteral("Classe")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAdd"), QStringLiteral("Guerreiro")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAddNv"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(painel + QStringLiteral("BtnAdd")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), painel + QStringLiteral("GridPDJ"), QStringLiteral("Guerreiro")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAddTp"), QStringLiteral("Itens Comuns")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), painel + QStringLiteral("ChkKit")));
    ASSERT_TRUE(j.Clica(painel + QStringLiteral("ChkKit")));
    ASSERT_TRUE(j.Clica(painel + QStringLiteral("BtnCriar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtNV"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const std::string kael = Guardado("SELECT ID FROM campanha.personagem WHERE NOME = 'Kael'");
    ASSERT_FALSE(kael.empty());
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.personagem WHERE NOME = 'Kael' AND ID_CMP = "
                       "(SELECT ID FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin')"),
              "1");
    // The fighter's kit: his longsword is in his ledger and among his attacks.
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.itens WHERE ITEM = 'Espada Longa' AND ID_PER = " + kael), "1");
    // A first-level character starts with no experience.
    const std::string configs = Guardado("SELECT CONFIGS FROM campanha.campanha");
    const size_t total = configs.find("[XPTotal]");
    ASSERT_NE(total, std::string::npos) << configs;
    EXPECT_NE(configs.find("\n" + kael + "=0\r", total), std::string::npos) << configs.substr(total, 200);

    // The master adds him to the fight under way: his row shows what his sheet shows.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnPDJ")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmINI/GridPDM"), QStringLiteral("Kael"), kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/GridPDM"), QStringLiteral("Kael")));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmINI/Grid"), QStringLiteral("Kael"), kInstante));
    {
        const QList<QStringList> linhas = m.Linhas(QStringLiteral("FrmINI/Grid"));
        QString grade;
        for (const QStringList &l : linhas)
            grade += l.join(QLatin1Char('|')) + QLatin1Char('\n');
        const QString nome = NaGrade(m, QStringLiteral("Kael"), QStringLiteral("Nome"));
        EXPECT_FALSE(nome.contains(QStringLiteral("()"))) << nome.toStdString();
        const QString pv = NaGrade(m, QStringLiteral("Kael"), QStringLiteral("*PV"));
        EXPECT_TRUE(pv.contains(QRegularExpression(QStringLiteral("^\\s*\\d+/\\d+")))) << pv.toStdString() << "\n"
                                                                                    << grade.toStdString();
        // Scale mail (+4) and a heavy steel shield (+2) from the kit.
        const QString ca = NaGrade(m, QStringLiteral("Kael"), QStringLiteral("CA"));
        EXPECT_GE(ca.section(QRegularExpression(QStringLiteral("\\D+")), 0, 0, QString::SectionSkipEmpty).toInt(), 16)
            << ca.toStdString() << "\n" << grade.toStdString();
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), QStringLiteral("Kael")));
        ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/WBMonstro"), QStringLiteral("Kael"), kInstante));
        const QString pagina = m.Le(QStringLiteral("FrmINI/WBMonstro"));
        EXPECT_FALSE(pagina.contains(QStringLiteral("CA: 0 "))) << pagina.left(1500).toStdString();
        EXPECT_FALSE(pagina.contains(QStringLiteral("Fort -5"))) << pagina.left(1500).toStdString();
    }

    // His sheet is open on the player's side: it hears the master's requests.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFIC")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));

    // Initiative in the fight under way: the master asks it of Kael alone, and his copy rolls.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnRola")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmRolagens/BtnSort"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnOut")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmRolagens/CmbRola"), QStringLiteral("Iniciativa")));
    ASSERT_TRUE(SoOAlvo(m, QStringLiteral("Kael")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnSort")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmTeste/BtnSort")))
        << Guardado("SELECT group_concat(DEST || ':' || ID_DEST || ':' || COMANDO, ' ## ') FROM campanha.callback");
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmTeste/BtnSort")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmTeste")));
    if (m.Descreve(QStringLiteral("FrmRolagens")).value("visivel").toBool()) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnClose")));
    }
    EXPECT_TRUE(AteQue(m, [&m] {
        bool ok = false, okBase = false;
        const int ini = NaGrade(m, QStringLiteral("Kael"), QStringLiteral("*Inicia")).trimmed().toInt(&ok);
        const int base = NaGrade(m, QStringLiteral("Kael"), QStringLiteral("INI")).trimmed().toInt(&okBase);
        return ok && (!okBase || ini != base);
    })) << "no rolled initiative for Kael:" << Combatentes(m);
    // The turn passes on with him in the order, with no refusal.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnINI")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_FALSE(m.Mensagem().value("texto").toString().contains(QStringLiteral("Falta Rodar")))
        << m.Mensagem().value("texto").toString().toStdString();
    if (j.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("chegou sua vez"), 3000))
        ASSERT_TRUE(j.Responde(QStringLiteral("chegou sua vez"), QStringLiteral("OK")));

    // Kael attacks with his longsword: a melee attack opens on his weapon, not on a touch.
    const QString pvGoblin = NaGrade(m, QStringLiteral("Goblin B"), QStringLiteral("*PV"));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTACT")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes"), QStringLiteral("Kael"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnATQ")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAcoes/LbTitulo"), QStringLiteral("Ações de Ataques"),
                         kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/@Ataque Corpo a Corpo")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnConfirma")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmRolagens/CmbRola"), QStringLiteral("Espada Longa"),
                         kInstante));
    EXPECT_TRUE(j.Descreve(QStringLiteral("FrmRolagens/RbNR")).value("marcado").toBool())
        << QJsonDocument(j.Descreve(QStringLiteral("FrmRolagens/RbNR"))).toJson().toStdString();
    ASSERT_TRUE(EscolheArma(j, QStringLiteral("Espada Longa")));
    ASSERT_TRUE(SoOAlvo(j, QStringLiteral("Goblin B")));
    // A first-level fighter with Str 15: +1 base and +2 Strength to hit, the longsword's d8 +2.
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD20")).trimmed(), "3");
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtQD8")).trimmed(), "1");
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD8")).trimmed(), "2");
    ASSERT_TRUE(RolaComOsDados(j, QStringLiteral("18"), QStringLiteral("1")));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMensagensJogadores/MemoMensagens"),
                         QStringLiteral("digitou manualmente"), kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMensagensJogadores/BtnMensagensLidas")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDano/BtnTotal")));
    // The die's 1 and his Strength; a goblin has no damage reduction, and the window claims none.
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmDano/LbTotal"), QStringLiteral("DANO 3 "), kInstante));
    EXPECT_FALSE(m.Le(QStringLiteral("FrmDano/LbRedAtq")).contains(QStringLiteral(" possui "))) << m.Le(QStringLiteral("FrmDano/LbRedAtq")).toStdString();
    EXPECT_FALSE(m.Le(QStringLiteral("FrmDano/LbNega")).contains(QStringLiteral(" possui "))) << m.Le(QStringLiteral("FrmDano/LbNega")).toStdString();

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDano/BtnTotal")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmDano")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    QString pvDepois;
    AteQue(m, [&] {
        pvDepois = NaGrade(m, QStringLiteral("Goblin B"), QStringLiteral("*PV"));
        return PvAtual(pvDepois) < PvAtual(pvGoblin);
    });
    // Hurt, not down: Kael's 3 leave it 2 of its 5.
    EXPECT_EQ(PvAtual(pvDepois), PvAtual(pvGoblin) - 3) << Combatentes(m);
    EXPECT_EQ(PvAtual(pvDepois), 2) << Combatentes(m);
    // His turn's notice may arrive by now: he reads it and puts the dice away.
    if (j.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("chegou sua vez"), 3000))
        ASSERT_TRUE(j.Responde(QStringLiteral("chegou sua vez"), QStringLiteral("OK")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmRolagens/BtnClose")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), QStringLiteral("Goblin B")));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/WBMonstro"), QStringLiteral("Goblin B"), kInstante));
    // A goblin warrior's morningstar is +2 to hit (base +1, Small +1), as its stat block says.
    EXPECT_TRUE(m.Le(QStringLiteral("FrmINI/WBMonstro")).contains(QStringLiteral("Maça-Estrela: +2 ")))
        << m.Le(QStringLiteral("FrmINI/WBMonstro")).toStdString();
}

// After the fight the server restarts; what the combat left in the campaign's and the
// characters' documents is read back through the screens: the master's list of named people
// (the master's document), the turn and sheet logs on the tracker, the tracker's rows, and
// Ayla's own sheet on the player's copy.
TEST_F(NoiteDeJogo, OServidorReiniciaDepoisDoCombateENadaDoQueFicouSePerde)
{
    Copia &m = *mestre, &j = *jogador;
    // The master names an innkeeper in her notes: he goes into her list of people.
    ASSERT_TRUE(NomeiaPDM(m, QStringLiteral("Tomas Barba-Ruiva")));
    const std::string sqlMestre = "SELECT ifnull(MESTRE, '') FROM campanha.campanha";
    ASSERT_NE(Guardado(sqlMestre).find("Tomas Barba-Ruiva"), std::string::npos) << Guardado(sqlMestre);
    EXPECT_NE(Guardado("SELECT ifnull(ANOTACOES, '') FROM campanha.campanha").find("Tomas Barba-Ruiva"), std::string::npos);

    // What the combat left, as stored before the stop.
    const std::vector<std::string> colunas{
        "SELECT ifnull(TURNOS, '') FROM campanha.campanha", "SELECT ifnull(LOG, '') FROM campanha.campanha",
        "SELECT ifnull(INICIATIVAS, '') FROM campanha.campanha", sqlMestre,
        "SELECT ifnull(ANOTACOES, '') FROM campanha.campanha",
        "SELECT FICHA || PV FROM campanha.personagem WHERE NOME = 'Ayla'",
        "SELECT FICHA || PV FROM campanha.personagem WHERE NOME = 'Kael'"};
    std::vector<std::string> antes;
    for (const std::string &sql : colunas)
        antes.push_back(Guardado(sql));
    const QString pvAyla = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("*PV"));
    const QString pvGoblin = NaGrade(m, QStringLiteral("Goblin B"), QStringLiteral("*PV"));
    ASSERT_FALSE(pvAyla.isEmpty()) << Combatentes(m);

    for (Copia *c : {&m, &j})
        ASSERT_TRUE(c->Espera(QStringLiteral("ocioso"), {}));
    servidor->stop();
    servidor->startAgain();
    for (size_t i = 0; i < colunas.size(); ++i)
        EXPECT_EQ(Guardado(colunas[i]), antes[i]) << colunas[i];
    // Each copy reads whatever notice a poll left during the stop; one whose poll met the
    // server away waits for its probe to find it again, as its banner says.
    for (Copia *c : {&m, &j}) {
        ASSERT_TRUE(c->Espera(QStringLiteral("ocioso"), {}));
        ASSERT_TRUE(CienteDaQueda(*c));
        if (c->Passo({{"passo", "le"}, {"alvo", "*/AvisoServidor"}}).value("ok").toBool())
            ASSERT_TRUE(c->Espera(QStringLiteral("oculto"), QStringLiteral("*/AvisoServidor"), {}, 40000));
        ASSERT_TRUE(CienteDaQueda(*c));
    }

    // The turn log: the three rounds, the save, the end of the fight with Ayla's hit points,
    // with only the master's names (no players' copies of the lines, no marks).
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnLogs")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmINI/LbTitulo"), QStringLiteral("Logs dos Turnos"), kInstante));
    ASSERT_TRUE(CienteDaQueda(m));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/MemoLogs"), QStringLiteral("FINALIZADO COMBATE"), kInstante));
    {
        const QString turnos = m.Le(QStringLiteral("FrmINI/MemoLogs"));
        for (const QString &linha :
             {QStringLiteral("===== 3º Turno ====="), QStringLiteral("Ayla: Teste de Fortitude: D20:"),
              QStringLiteral("Ayla (Bruno) PV %1/").arg(PvAtual(pvAyla)), QStringLiteral("Goblin B_Goblin")})
            EXPECT_TRUE(turnos.contains(linha)) << linha.toStdString() << " not in:\n" << turnos.toStdString();
        for (const QString &marca : {QStringLiteral("<MST>"), QStringLiteral("<PDJ>"), QStringLiteral("PDM_01")})
            EXPECT_FALSE(turnos.contains(marca)) << marca.toStdString() << " in:\n" << turnos.toStdString();
    }
    // The sheets' log: what the player changed on Ayla and that he made Kael.
    ASSERT_TRUE(VoltaAoRastreador(m));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnLogPer")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmINI/LbTitulo"), QStringLiteral("Logs das Fichas"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/MemoLogs"), QStringLiteral("Kael: Criou o Personagem"), kInstante));
    EXPECT_TRUE(m.Le(QStringLiteral("FrmINI/MemoLogs")).contains(QStringLiteral("Ayla: Adicionou como Ajuste 10000 de XP")))
        << m.Le(QStringLiteral("FrmINI/MemoLogs")).toStdString();

    ASSERT_TRUE(VoltaAoRastreador(m));
    // Her list of people, read from the server again: a second name keeps the first.
    ASSERT_TRUE(NomeiaPDM(m, QStringLiteral("Irmã Lúcia")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    {
        const std::string mst = Guardado(sqlMestre);
        EXPECT_NE(mst.find("Tomas Barba-Ruiva"), std::string::npos) << mst;
        EXPECT_NE(mst.find("Irmã Lúcia"), std::string::npos) << mst;
    }

    // "Atualizar" reads the fight back: the same rows, hit points and all.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnRefresh")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(CienteDaQueda(m));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    EXPECT_EQ(NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("*PV")), pvAyla) << Combatentes(m);
    EXPECT_EQ(NaGrade(m, QStringLiteral("Goblin B"), QStringLiteral("*PV")), pvGoblin) << Combatentes(m);
    EXPECT_FALSE(NaGrade(m, QStringLiteral("Kael"), QStringLiteral("*PV")).isEmpty()) << Combatentes(m);

    // The player opens Ayla again: her sheet shows the blow she took and her armour.
    if (j.Descreve(QStringLiteral("FrmAcoes")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnClose")));
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(VoltaAoHub(j));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    ASSERT_TRUE(CienteDaQueda(j));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFIC")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
    EXPECT_TRUE(AteQue(j, [&] { return PvAtual(j.Le(QStringLiteral("FrmFichas/EdtPV"))) == PvAtual(pvAyla); }))
        << j.Le(QStringLiteral("FrmFichas/EdtPV")).toStdString() << " / " << pvAyla.toStdString();
    const QString frente = Pagina(j, QStringLiteral("BtnFrente"), QStringLiteral("Surpresa"));
    EXPECT_TRUE(frente.contains(QRegularExpression(QStringLiteral("CA\\s+18\\s+Toque\\s+12\\s+Surpresa\\s+16"))))
        << frente.left(1500).toStdString();
}

}  // namespace noite

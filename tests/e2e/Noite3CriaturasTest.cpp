// Lina, creatures and items: NPCs, troops, custom items, shapes and allies, the loot and the combat cleared.

#include "NoiteDeJogo.h"

namespace noite {

// The player makes a third character by hand from "Meus Personagens": the program offers to
// bring her into the campaign he plays in, and she joins it.
TEST_F(NoiteDeJogo, OJogadorFazLinaAMaoEATrazParaASuaCampanha)
{
    Copia &j = *jogador;
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnNovo")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/EdtNmPer")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmInter/EdtNmPer"), QStringLiteral("Lina")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnNovoPer")));
    ASSERT_TRUE(j.Responde(QStringLiteral("Trazer Lina para a campanha ") + kCampanha, QStringLiteral("Sim")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmPersona"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.personagem WHERE NOME = 'Lina' AND ID_CMP = "
                       "(SELECT ID FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin')"),
              "1");
    // Thorin, made before the invitation, stays out of it.
    EXPECT_EQ(Guardado("SELECT ifnull(ID_CMP, 0) FROM campanha.personagem WHERE NOME = 'Thorin'"), "0");

    // Her pages, as the player fills them: a human, then a wizard with Int 14.
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/CmbRac")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbRac"), QStringLiteral("Humano")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSetRac")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmPersona/CmbTAM"), QStringLiteral("Médio")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbSexo"), QStringLiteral("Feminino")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbTen1"), QStringLiteral("Neutro")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbTen2"), QStringLiteral("Bom")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}));
    ASSERT_TRUE(PrimeiroNivel(j, {"8", "14", "12", "14", "12", "10"}, QStringLiteral("Mago")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER")));
    // Her feats are still to choose: the next save says so over her levels page, not over the
    // hub standing beside it.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/EdtXP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtXPAdd"), {}, kInstante));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmNiveis/EdtXPAdd"), QStringLiteral("100")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnAddXP")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnFxXP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnSalvar"), {}, kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("Falta definir o tipo no talento"), kInstante));
    {
        const QJsonObject msg = j.Mensagem();
        EXPECT_EQ(msg.value("sobre").toString(), "FrmNiveis") << QJsonDocument(msg).toJson().toStdString();
    }
    ASSERT_TRUE(Ciente(j, QStringLiteral("Falta definir o tipo no talento")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER")));

    // Back on her identity page: Int 14 gives two bonus languages; she picks Elvish for one.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnTPER")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/EdtIdade")));
    ASSERT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmPersona/GridIDM"), QStringLiteral("Bônus de Int"), kInstante));
    const auto linhaBonus = [&j] {
        const QList<QStringList> linhas = j.Linhas(QStringLiteral("FrmPersona/GridIDM"));
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].value(2) == QStringLiteral("Bônus de Int"))
                return i;
        return -1;
    };
    const auto idiomas = [&j] {
        QStringList r;
        for (const QStringList &l : j.Linhas(QStringLiteral("FrmPersona/GridIDM")))
            r << l.join('/');
        return r.join(QStringLiteral(" | ")).toStdString();
    };
    const int linha = linhaBonus();
    ASSERT_GE(linha, 0) << idiomas();
    ASSERT_TRUE(j.Celula(QStringLiteral("FrmPersona/GridIDM"), linha, 1));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnAddIDM"), {}, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbIDM"), QStringLiteral("Élfico")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnAddIDM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmPersona/GridIDM"), QStringLiteral("Élfico"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    EXPECT_NE(Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Lina'").find("|Élfico|"), std::string::npos);
    // The page keeps it after the save, and when she comes back to it.
    if (j.Descreve(QStringLiteral("FrmPersona/GridIDM")).value("visivel").toBool())
        EXPECT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmPersona/GridIDM"), QStringLiteral("Élfico"), kInstante))
            << idiomas();
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTNIV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnTPER")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/EdtIdade")));
    EXPECT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmPersona/GridIDM"), QStringLiteral("Élfico"), kInstante))
        << idiomas();
}

// With the combat still on, the master opens the tabletop (every combatant gets its
// token) and removes a goblin from the tracker: it leaves the grid, its token row becomes
// the tombstone that keeps the other tokens' places, and the player's board is told.
TEST_F(NoiteDeJogo, AMestraRemoveUmGoblinEOTokenSaiDoTabuleiro)
{
    Copia &m = *mestre;
    const std::string cmp = "(SELECT ID FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "')";
    const auto vivos = [&cmp] {
        return std::stoi(Guardado("SELECT COUNT(*) FROM campanha.tokens WHERE NOME <> '4p494d0' AND ID_CMP = " + cmp));
    };
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmINI/Grid"), QStringLiteral("Goblin B"), kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        << m.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    ASSERT_TRUE(AteQue(m, [&] { return vivos() >= 2; })) << "the combatants' tokens were not stored";
    const int antes = vivos();
    const std::string tokensAntes = Guardado("SELECT group_concat(NOME || ':' || TPINI, ' ') FROM campanha.tokens");
    // The master reads every combatant's token with its life bar's share: Ayla's by her
    // abbreviation, the creatures' by their numbers.
    QJsonArray pecas;
    const QRegularExpression ayla(QStringLiteral("^Tok\\d+=Ay \\d+%$")), criatura(QStringLiteral("^Tok\\d+=\\d+ \\d+%"));
    EXPECT_TRUE(AteQue(m, [&] {
        pecas = m.Descreve(QStringLiteral("FrmVTT/VistaVTT")).value("pecas").toArray();
        int vistos = 0, criaturas = 0;
        for (const QJsonValue &p : pecas) {
            vistos += ayla.match(p.toString()).hasMatch();
            criaturas += criatura.match(p.toString()).hasMatch();
        }
        return vistos == 1 && criaturas >= 1;
    })) << QJsonDocument(pecas).toJson().toStdString();

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), QStringLiteral("Goblin B")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Deseja Continuar mesmo"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(AteQue(m, [&] {
        for (const QStringList &l : m.Linhas(QStringLiteral("FrmINI/Grid")))
            if (l.join(QLatin1Char(' ')).contains(QStringLiteral("Goblin B")))
                return false;
        return true;
    })) << Combatentes(m);
    EXPECT_TRUE(AteQue(m, [&] { return vivos() == antes - 1; }))
        << tokensAntes << " -> " << Guardado("SELECT group_concat(NOME || ':' || TPINI, ' ') FROM campanha.tokens");
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << "a refusal on screen";
}

// From the tracker the master opens the bestiary on the human and makes a non-player
// character of it: a fighter of level 2 with his name, created with "Criar" and opened on
// his levels page; the server holds his row, sheet, belongings and experience.
TEST_F(NoiteDeJogo, AMestraFazUmPDMDoHumanoNoBestiario)
{
    Copia &m = *mestre;
    const QString nome = QString::fromUtf8("Capitão Brand");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnCRI")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmMonstros/EdtContendo")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtContendo"), QStringLiteral("Humano"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Humano")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Humano"), true));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnExp")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/EdtNome")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtNome"), nome));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnAdds")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/BtnPDM")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnPDM")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/LayNovo/CmbAddTp")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/LayNovo/CmbAddTp"), QStringLiteral("Classe")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/LayNovo/CmbAdd"), QStringLiteral("Guerreiro")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/LayNovo/CmbAddNv"), QStringLiteral("2")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/LayNovo/BtnAdd")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/LayNovo/GridPDJ"), QStringLiteral("Guerreiro")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/LayNovo/BtnCriar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    const std::string linha = Guardado("SELECT TP || '|' || ID FROM campanha.personagem WHERE NOME = '" +
                                       nome.toStdString() + "'");
    ASSERT_EQ(linha.substr(0, 4), "PDM|") << m.Erros().toStdString();
    const std::string id = linha.substr(4);
    EXPECT_NE(Guardado("SELECT FICHA FROM campanha.personagem WHERE ID = " + id).find("|Guerreiro|"), std::string::npos);
    EXPECT_NE(Guardado("SELECT COUNT(*) FROM campanha.itens WHERE ID_PER = " + id), "0");
    EXPECT_NE(Guardado("SELECT CONFIGS FROM campanha.campanha WHERE ID = (SELECT ID_CMP FROM campanha.personagem WHERE ID = " +
                       id + ")")
                  .find(id + "=1001<I>00/00/0000|"), // level 2 starts at 1000, plus 1
              std::string::npos);
    // The character engine opens him on his levels: a level-2 fighter.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtNV")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmNiveis/EdtNV")), "2");
}

// From the tracker the master marks the magic missiles known and prepared twice on the
// page, rewrites her note on them, which the server keeps at once, and leaves: her marks
// stay on the page's row while she looks, and no sheet changes.
TEST_F(NoiteDeJogo, AMestraMarcaEAnotaOsMisseisPeloRastreador)
{
    Copia &m = *mestre;
    const std::string ayla = "SELECT FICHA FROM campanha.personagem WHERE NOME = 'Ayla'";
    const auto magiasDaAyla = [&ayla] {
        const QString ficha = QString::fromStdString(Guardado(ayla));
        const qsizetype i = ficha.indexOf(QStringLiteral("[Magias]"));
        return i < 0 ? QString() : ficha.mid(i).section(QStringLiteral("\r\n\r\n"), 0, 0);
    };
    const QString magiasAntes = magiasDaAyla();
    // Back to the tracker from the non-player character she just made.
    for (int i = 0; i < 3 && !m.Descreve(QStringLiteral("FrmINI/BtnMagia")).value("visivel").toBool(); ++i) {
        ASSERT_TRUE(m.Clica(QStringLiteral("*/BtnClose")));
        ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    }
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/BtnMagia"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnMagia")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/ChkAllCla"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbClasse"), QStringLiteral("Mago")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/CmbCIR"), {}, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbCIR"), QStringLiteral("1")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Mísseis Mágicos"),
                         kInstante));
    QString id;
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmMagias/GridMAG")))
        if (l.value(4) == QStringLiteral("Mísseis Mágicos"))
            id = l.value(0);
    ASSERT_FALSE(id.isEmpty());
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Mísseis Mágicos")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/LaySet"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMagias/MemNotas")), QStringLiteral("Nota da mestra"));

    // Known, two prepared; her note rewritten and kept as she moves on.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/ChkCon")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMagias/EdtPrep"), QStringLiteral("2")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMagias/MemNotas"), QStringLiteral("Palavras: sagitta, magica")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    const std::string notas = " FROM comum.magia WHERE ID_MAG = " + id.toStdString() + " AND ID_USU = " + IdDe(kMestre);
    EXPECT_EQ(Guardado("SELECT COUNT(*)" + notas + " AND NOTA = 'Palavras: sagitta, magica' AND MAGIA = 'Mísseis Mágicos'"),
              "1");
    // The player's own note is his.
    EXPECT_EQ(Guardado("SELECT NOTA FROM comum.magia WHERE ID_MAG = " + id.toStdString() + " AND ID_USU = " + IdDe(kJogador)),
              "Nota do jogador");

    // Back to the list: the row shows her marks.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnFecha")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/GridMAG"), {}, kInstante));
    bool achou = false;
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmMagias/GridMAG")))
        if (l.value(0) == id) {
            achou = true;
            EXPECT_EQ(l.mid(1, 2), (QStringList{"X", "2"}));
        }
    EXPECT_TRUE(achou);
    // Leaving goes back to the tracker; from there no sheet is written.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    EXPECT_EQ(magiasDaAyla(), magiasAntes);
}

// The master zooms the board to 200 %: the list reads it, the configuration opens at 100 %
// with the list held and gives 200 % back when closed; zooming moves no token on the server.
TEST_F(NoiteDeJogo, AMestraAproximaOTabuleiroEAConfiguracaoVoltaA100)
{
    Copia &m = *mestre;
    const std::string cmp = "(SELECT ID FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "')";
    const std::string lugares = "SELECT ifnull(group_concat(TPINI || '@' || PX || ';' || PY, ' '), '') FROM "
                                "(SELECT TPINI, PX, PY FROM campanha.tokens WHERE ID_CMP = " + cmp + " ORDER BY ID)";
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        << m.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    // A scene not yet open for the players loads with its configuration on show.
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/BoxZoom")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/BoxZoom")), QStringLiteral("100%"));
    const QJsonArray itens = m.Descreve(QStringLiteral("FrmVTT/BoxZoom")).value("itens").toArray();
    EXPECT_EQ(itens.size(), 14);
    EXPECT_EQ(itens.last().toString(), QStringLiteral("750%"));
    const std::string antes = Guardado(lugares);
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/BoxZoom"), QStringLiteral("200%")));
    EXPECT_TRUE(AteQue(m, [&] { return m.Le(QStringLiteral("FrmVTT/BoxZoom")) == QStringLiteral("200%"); }));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop01")));
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig")));
    // The panel shows before the board has gone back to 100 % and locked its zoom list.
    EXPECT_TRUE(AteQue(m, [&] {
        return m.Le(QStringLiteral("FrmVTT/BoxZoom")) == QStringLiteral("100%")
               && !m.Descreve(QStringLiteral("FrmVTT/BoxZoom")).value("habilitado").toBool();
    })) << m.Le(QStringLiteral("FrmVTT/BoxZoom")).toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));
    EXPECT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/BoxZoom")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/BoxZoom")), QStringLiteral("200%"));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << "a refusal on screen";
    // What the server holds of the tokens' places did not follow the zoom.
    EXPECT_EQ(Guardado(lugares), antes);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// Before the next fight the master weighs the catalogue's ogre against the party: the
// pane's "Chances" shows the balance report with the campaign's characters and their best
// attacks, "Voltar" brings the ogre back, and the report stored nothing.
TEST_F(NoiteDeJogo, AMestraPesaUmOgroContraOGrupo)
{
    Copia &m = *mestre;
    const std::string documento = "SELECT INICIATIVAS FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    const std::string antes = Guardado(documento);
    // From the tracker, on a bestiary opened afresh.
    if (m.Descreve(QStringLiteral("FrmMonstros")).value("visivel").toBool())
        ASSERT_TRUE(m.Fecha(QStringLiteral("FrmMonstros")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnCRI")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmMonstros/EdtContendo")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtContendo"), QStringLiteral("Ogro"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Ogro Mago")));
    // The catalogue's own ogre, not her creature based on it.
    const QList<QStringList> linhas = m.Linhas(QStringLiteral("FrmMonstros/Grid"));
    int ogro = -1;
    for (int l = 0; l < linhas.size() && ogro < 0; ++l)
        if (linhas[l].value(1) == QStringLiteral("Ogro"))
            ogro = l;
    ASSERT_GE(ogro, 0) << m.Le(QStringLiteral("FrmMonstros/Grid")).toStdString();
    ASSERT_TRUE(m.Celula(QStringLiteral("FrmMonstros/Grid"), ogro, 1, true));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/WBMonstro"), QStringLiteral("Dados de Vida: 4d8+8")));
    static const QRegularExpression pvBloco(QStringLiteral("4d8\\+8 \\((\\d+) PV\\)"));
    const QString pv = pvBloco.match(m.Le(QStringLiteral("FrmMonstros/WBMonstro"))).captured(1);
    ASSERT_FALSE(pv.isEmpty());
    const QString titulo = m.Le(QStringLiteral("FrmMonstros/LbTopo"));
    // "Chances" is among the choices under the expand button.
    if (!m.Descreve(QStringLiteral("FrmMonstros/BtnMonPer")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnExp")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/BtnMonPer")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnMonPer")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/WebChance"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMonstros/LbTopo")), QStringLiteral("Balanceamento de Combate"));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/WebChance"), QStringLiteral("Considerações:"),
                         kInstante));
    const QString pagina = m.Le(QStringLiteral("FrmMonstros/WebChance"));
    // The ogre's three attacks (its unarmed strike too), and Ayla with her best attack.
    for (const char *visto : {"Monstro: Ogro", "Ataque Desarmado +7 1d4+5",
                              "Clava Grande +8 2d8+7", "Azagaia +1 1d8+5", "Ayla", "1º Cenário:", "2º Cenário:",
                              "Jogadores: Demorariam entre "})
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(visto))) << visto << " not in\n" << pagina.toStdString();
    // The hit points and armour class of the stat block the pane shows.
    EXPECT_TRUE(pagina.contains(QStringLiteral("Defesas: PV: ") + pv + QStringLiteral(", CA: 16 T:8 S:16"))) << pagina.toStdString();
    static const QRegularExpression melhor(QStringLiteral("Melhor Ataque: \\S"));
    EXPECT_TRUE(melhor.match(pagina).hasMatch()) << pagina.toStdString();
    EXPECT_FALSE(pagina.contains(QStringLiteral("3º Cenário:"))) << "the ogre has no damage reduction";
    // Back on the ogre, then the bestiary closed; the campaign's combat is as it was.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/WBMonstro")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMonstros/LbTopo")), titulo);
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmMonstros")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << "a refusal on screen";
    EXPECT_EQ(Guardado(documento), antes);
}

// From the tracker the master makes a patrol of the human fighter: four guards of levels 2
// and 3 rolled on the troop tab, kept as "Guarda do Portão"; the server holds the troop
// beside the combat, and the campaign's list offers it again.
TEST_F(NoiteDeJogo, AMestraMontaUmaTropaDeGuardasNoBestiario)
{
    Copia &m = *mestre;
    const QString tropa = QString::fromUtf8("Guarda do Portão");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnCRI")));
    // A bestiary left open on a creature goes back to its list first.
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/EdtContendo"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/EdtContendo")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtContendo"), QStringLiteral("Humano"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Humano")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Humano"), true));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/CmbCLA"), {}, 500))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnExp")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/CmbCLA")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/CmbCLA"), QStringLiteral("Guerreiro")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/BtnTropa"), {}, 500))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnAdds")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/BtnTropa")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnTropa")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/EdtNmTRP"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMonstros/LbTopo")), "Grupo/Tropa de PDMs");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtQTD"), QStringLiteral("4")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/CmbNvMin"), QStringLiteral("2")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/CmbNvMax"), QStringLiteral("3")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnSortTRP")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    const QList<QStringList> membros = m.Linhas(QStringLiteral("FrmMonstros/GridTRP"));
    ASSERT_EQ(membros.size(), 4);
    for (const QStringList &l : membros) {
        EXPECT_FALSE(l.value(0).trimmed().isEmpty()) << l.join('|').toStdString();
        EXPECT_TRUE(l.value(1) == "2" || l.value(1) == "3") << l.join('|').toStdString();
        EXPECT_GE(l.value(2).toInt(), 2) << "hit points: " << l.join('|').toStdString();
        EXPECT_TRUE(l.value(3).contains(" T:")) << l.join('|').toStdString();
    }
    // Kept without a name, nothing goes; with one, the troop is stored.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnSalvaTRP")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Defina o nome da Tropa!")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtNmTRP"), tropa));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnSalvaTRP")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Criatura Adicionada a Lista")));
    const std::string doc = Guardado("SELECT INICIATIVAS FROM campanha.campanha");
    EXPECT_NE(doc.find("Tropas=1"), std::string::npos) << doc;
    EXPECT_NE(doc.find("[Tropa_1]"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<NOME>" + tropa.toStdString() + "</NOME><QTD>4</QTD><DVMN>2</DVMN><DVMX>3</DVMX>"),
              std::string::npos)
        << doc;
    EXPECT_NE(doc.find("<CLA>Guerreiro</CLA>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("TRP_4=<NOME>" + membros[3].value(0).toStdString() + "</NOME><NV>" + membros[3].value(1).toStdString()),
              std::string::npos)
        << doc;
    // What the combat holds is still there.
    EXPECT_NE(doc.find("Goblin A"), std::string::npos) << doc;
    // Back on the pane, then on the campaign's list, which offers the troop.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMonstros/GridTRP")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnSalvos")));
    EXPECT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmMonstros/Grid"), tropa));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMonstros")));
}

// From Lina's pages the player opens her shapes page, has her alter herself into a dwarf
// (a spell she has not prepared: nothing is spent) and ends it: the page shows the shape,
// the sheet stores the shape keys, and ending brings her back to her sheet.
TEST_F(NoiteDeJogo, OJogadorLevaLinaAAlterarSeEmAnaoEVolta)
{
    Copia &j = *jogador;
    const auto ficha = [] { return Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Lina'"); };
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFRM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFormas/CmbLstFRM"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/WBForma"), QStringLiteral("Defina uma Forma")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmFormas/CmbLstFRM"), QStringLiteral("Alterar-se")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmFormas/CmbFRM"), QStringLiteral("Anão")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/WBForma"), QStringLiteral("Anão"), kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFormas/BtnForma")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/BtnForma"), QStringLiteral("Desativar Forma"), kInstante));
    EXPECT_TRUE(j.Espera(QStringLiteral("desabilitado"), QStringLiteral("FrmFormas/CmbLstFRM")));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    std::string f = ficha();
    EXPECT_NE(f.find("Ativa=True"), std::string::npos) << f;
    EXPECT_NE(f.find("Lista=Alterar-se"), std::string::npos) << f;
    EXPECT_NE(f.find("Forma=Anão"), std::string::npos) << f;

    // Ending the shape: her sheet again, the shape remembered but no longer worn.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFormas/BtnForma")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    f = ficha();
    EXPECT_NE(f.find("Ativa=False"), std::string::npos) << f;
    EXPECT_NE(f.find("Forma=Anão"), std::string::npos) << f;
}

// The master ends the combat again and skips to its treasure: the loot list and the
// encounter level show, and the identification option he picks is stored in the
// campaign's [Config] beside its other keys.
TEST_F(NoiteDeJogo, AMestraVeOsTesourosDoCombate)
{
    Copia &m = *mestre;
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnFim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmXP_PO"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/@Pular o XP")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmXP_PO/LbTopo"), QStringLiteral("Tesouros do Combate"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmXP_PO/GridItens"), {}, kInstante));
    EXPECT_TRUE(m.Le(QStringLiteral("FrmXP_PO/LbConf")).startsWith(QStringLiteral("Configurações (Nível do Encontro: ")))
        << m.Le(QStringLiteral("FrmXP_PO/LbConf")).toStdString();
    const std::string sql = "SELECT CONFIGS FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    EXPECT_EQ(Guardado(sql).find("Identificar=RbIden"), std::string::npos);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/RbIden")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    EXPECT_TRUE(AteQue(m, [&] { return Guardado(sql).find("Identificar=RbIden") != std::string::npos; })) << Guardado(sql);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/@Fechar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmXP_PO"), {}, kInstante));
}

// The master customises a scroll for the campaign: "Adicionar" on a customisable item opens
// the pricing form on the item's tab, and "Concluir" stores the item, under the name she
// gave it, among the campaign's items.
TEST_F(NoiteDeJogo, AMestraCustomizaUmPergaminhoParaACampanha)
{
    Copia &m = *mestre;
    // Back to the campaign form: the windows the evening left over it close first.
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    // Back at the campaign form she is told of an acceptance that came while she was at the tracker.
    if (m.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("Bruno Aceitou o Convite e Criou seu personagem!"), 3000))
        ASSERT_TRUE(Ciente(m, QStringLiteral("Bruno Aceitou o Convite e Criou seu personagem!")));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnItens"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnItens")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnNewCst"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnNewCst")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDescricao/EdtContendo"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmDescricao/EdtContendo"), QStringLiteral("Pergaminho")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/CmbItemCla"), QStringLiteral("Todas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnListar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmDescricao/Grid"), QStringLiteral("Pergaminho*"), kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/Grid"), QStringLiteral("Pergaminho*")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnEscolher")));
    // The pricing form opens on the scroll tab with the item's name; a fireball at caster
    // level 5 costs what the item-creation rules say.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCustom/EdtPerMag"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCustom/EdtNm")), "Pergaminho*");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCustom/EdtPerMag"), QStringLiteral("Bola de Fogo")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmCustom/CmbPerCla"), QStringLiteral("Mag_3º Niv"), kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCustom/CmbPerNv"), QStringLiteral("5")));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmCustom/EdtValor"), QStringLiteral("375,00"), kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCustom/EdtNm")), "Pergaminho de Bola de Fogo");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCustom/EdtNm"), QStringLiteral("Pergaminho da Cripta")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCustom/BtnConfirma")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridCustom"), QStringLiteral("Pergaminho da Cripta"),
                         kInstante));
    const std::string onde = " FROM campanha.itens WHERE ITEM = 'Pergaminho da Cripta'";
    EXPECT_EQ(Guardado("SELECT COUNT(*)" + onde), "1");
    EXPECT_EQ(Guardado("SELECT CLASSIFICACAO" + onde), "Pergaminho Mágico");
    EXPECT_EQ(Guardado("SELECT printf('%.2f', VALOR)" + onde), "375.00");
    EXPECT_EQ(Guardado("SELECT CUSTOM" + onde), "<BC><HSM>296[1][5][8]|");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaItens")));
}

// The master adds a longsword to the campaign's stock and customises it: on the weapon tab
// "1" prices it as the item-creation rules do, and "Concluir" stores the price and the code.
TEST_F(NoiteDeJogo, AMestraEncantaUmaEspadaLongaDaCampanha)
{
    Copia &m = *mestre;
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnItens"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnItens")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnNewCst"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnNewCst")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDescricao/EdtContendo"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmDescricao/EdtContendo"), QStringLiteral("Espada Longa")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/CmbItemCla"), QStringLiteral("Todas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnListar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmDescricao/Grid"), QStringLiteral("Espada Longa"), kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/Grid"), QStringLiteral("Espada Longa")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnEscolher")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridCustom"), QStringLiteral("Espada Longa"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCampanha/GridCustom"), QStringLiteral("Espada Longa")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnCst")));
    // The weapon tab prices: the plain sword at its price.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCustom/CmbArmMag"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCustom/EdtValor")), "15,00");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCustom/CmbArmMag"), QStringLiteral("1")));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmCustom/EdtValor"), QStringLiteral("2315,00"), kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCustom/EdtNm")), "Espada Longa +1");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCustom/BtnConfirma")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridCustom"), QStringLiteral("Espada Longa +1"),
                         kInstante));
    EXPECT_EQ(Guardado("SELECT printf('%.2f', VALOR) FROM campanha.itens WHERE ITEM = 'Espada Longa +1'"), "2315.00");
    EXPECT_EQ(Guardado("SELECT CUSTOM FROM campanha.itens WHERE ITEM = 'Espada Longa +1'"), "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaItens")));
}

// The master adds a chain shirt to the campaign's stock and has it made of mithral, +1:
// the armour tab moves a material to masterwork with its alert, prices it as the rules do,
// and "Concluir" stores the price and the code.
TEST_F(NoiteDeJogo, AMestraFazUmCamisaoDeMitral)
{
    Copia &m = *mestre;
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnItens"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnItens")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnNewCst"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnNewCst")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDescricao/EdtContendo"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmDescricao/EdtContendo"), QStringLiteral("Camisão de Cota")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/CmbItemCla"), QStringLiteral("Todas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnListar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmDescricao/Grid"), QStringLiteral("Camisão de Cota de Malha"),
                         kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/Grid"), QStringLiteral("Camisão de Cota de Malha")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnEscolher")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridCustom"), QStringLiteral("Camisão de Cota de Malha"),
                         kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCampanha/GridCustom"), QStringLiteral("Camisão de Cota de Malha")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnCst")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCustom/CmbArdMat"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCustom/EdtValor")), "100,00");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCustom/CmbArdMat"), QStringLiteral("Mitral")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Armaduras de Materiais Especiais são Obra-Prima")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCustom/CmbArdMag")), "OP");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCustom/CmbArdMag"), QStringLiteral("1")));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmCustom/EdtValor"), QStringLiteral("2100,00"), kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCustom/EdtNm")), "Camisão de Cota de Malha de Mitral +1");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCustom/BtnConfirma")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridCustom"),
                         QStringLiteral("Camisão de Cota de Malha de Mitral +1"), kInstante));
    const std::string onde = " FROM campanha.itens WHERE ITEM = 'Camisão de Cota de Malha de Mitral +1'";
    EXPECT_EQ(Guardado("SELECT printf('%.2f', VALOR)" + onde), "2100.00");
    EXPECT_EQ(Guardado("SELECT CUSTOM" + onde), "<BF>|<BTP>26|<TAM>4|<CMAT>5|<CA>1||");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaItens")));
}

// Lina takes a permanent polymorph on her identity page: the method, the creatures her one
// level allows, the new body at once, her new height, and the form stored with her sheet
// when she saves.
TEST_F(NoiteDeJogo, LinaVivePermanentementeComoUmCachorro)
{
    Copia &j = *jogador;
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(VoltaAoHub(j));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTPER")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/CmbForma")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/RbFrm02")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbForma"), QStringLiteral("Cachorro")));
    // One level: no creature of more hit dice is offered.
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_FALSE(j.Descreve(QStringLiteral("FrmPersona/CmbForma")).value("itens").toVariant().toStringList().contains(
        QStringLiteral("Ogro")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSetFrm")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmPersona/CmbTAM"), QStringLiteral("Pequeno"), kInstante));
    // Her height as she types it, with a point: the page writes the comma.
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmPersona/EdtAltura"), QStringLiteral("0.62")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmPersona/EdtAltura"), QStringLiteral("0,62"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    const std::string ficha = Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Lina'");
    const size_t forma = ficha.find("ID_FRM=");
    ASSERT_NE(forma, std::string::npos) << ficha;
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(ficha[forma + 7]))) << ficha;
    EXPECT_NE(ficha.find("TIPO=Metamorfose"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("Altura=0,62"), std::string::npos) << ficha;
    // Loaded again, the page shows the form in force.
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmPersona/CmbForma"), QStringLiteral("Cachorro"), kInstante));
}

// Ayla looks for a mount: from her character window's strip the allies page opens on its
// introduction; the mount button lists the common and exotic mounts, the common one first
// with the campaign's riding animals; nothing is stored before she saves, and closing the
// page takes her back to the hub.
TEST_F(NoiteDeJogo, AylaProcuraUmaMontariaNaPaginaDeAliados)
{
    Copia &j = *jogador;
    const std::string ficha = "SELECT FICHA FROM campanha.personagem WHERE NOME = 'Ayla'";
    const std::string antes = Guardado(ficha);
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(VoltaAoHub(j));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmCamPer/BtnTPET")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAliados/WBAliados"),
                         QStringLiteral("Diversas classes se beneficiam de aliados específicos"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAliados/BtnMON")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAliados/CmbLista"), QStringLiteral("Montaria Comum"),
                         kInstante));
    const QJsonArray fontes = j.Descreve(QStringLiteral("FrmAliados/CmbLista")).value("itens").toArray();
    EXPECT_EQ(fontes, (QJsonArray{QStringLiteral("Montaria Comum"), QStringLiteral("Montaria Exotica")}));
    const QJsonArray criaturas = j.Descreve(QStringLiteral("FrmAliados/CmbCria")).value("itens").toArray();
    ASSERT_FALSE(criaturas.isEmpty());
    EXPECT_EQ(criaturas.first().toString(), QStringLiteral("Nenhum"));
    EXPECT_TRUE(criaturas.contains(QStringLiteral("Cavalo Leve"))) << QJsonDocument(criaturas).toJson().toStdString();
    EXPECT_TRUE(criaturas.contains(QString::fromUtf8("Pônei"))) << QJsonDocument(criaturas).toJson().toStdString();
    EXPECT_FALSE(criaturas.contains(QStringLiteral("Grifo")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmAliados/CmbLista"), QStringLiteral("Montaria Exotica")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Descreve(QStringLiteral("FrmAliados/CmbCria")).value("itens").toArray().contains(QStringLiteral("Grifo")));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    // Nothing is kept before she saves; the page closes to the hub.
    EXPECT_EQ(Guardado(ficha), antes);
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAliados/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
}

// The master asks her players where the next session is: from the campaign form she
// writes the poll (an option with "&" and "<" in it), saves and starts it; the server
// holds the poll running with one empty answer per player, and her own answering view
// opens with both options.
TEST_F(NoiteDeJogo, AMestraPerguntaAosJogadoresOndeSeraASessao)
{
    Copia &m = *mestre;
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnQuiz"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnQuiz")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmQuiz/EdtNome"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuiz/EdtNome"), QStringLiteral("Proxima sessao")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuiz/MemoPergunta"), QStringLiteral("Onde jogaremos?")));
    for (const QString &opcao : {QStringLiteral("Na taverna"), QStringLiteral("Sal & Pimenta <R1>")}) {
        ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuiz/EdtResp"), opcao));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuiz/BtnSalvResp")));
    }
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuiz/BtnSalvar")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Enquete Salva com sucesso!"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT STS FROM campanha.quiz WHERE NOME = 'Proxima sessao'"), "0");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuiz/BtnIniciar")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Enquete Iniciada"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT STS FROM campanha.quiz WHERE NOME = 'Proxima sessao'"), "1");
    const std::string texto = Guardado("SELECT QUIZ FROM campanha.quiz WHERE NOME = 'Proxima sessao'");
    EXPECT_NE(texto.find("<R1>Sal &amp; Pimenta &lt;R1&gt;</R1>"), std::string::npos) << texto;
    // One empty answer per player of the campaign, none for the master.
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.respquiz WHERE COALESCE(RESP, '') = '' AND ID_QUIZ ="
                       " (SELECT ID FROM campanha.quiz WHERE NOME = 'Proxima sessao')"),
              Guardado("SELECT COUNT(DISTINCT p.ID_USU) FROM campanha.personagem p WHERE p.TP = 'PDJ' AND p.ID_CMP ="
                       " (SELECT ID_CMP FROM campanha.quiz WHERE NOME = 'Proxima sessao') AND p.ID_USU <>"
                       " (SELECT ID_USU FROM campanha.quiz WHERE NOME = 'Proxima sessao')"));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmQuiz/Opcao0"), QStringLiteral("Na taverna"), kInstante));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmQuiz/Opcao1"), QStringLiteral("Pimenta <R1>"), kInstante));
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmQuiz")));
}

// From the campaign form the master opens the bestiary on the centaur and searches the
// picture library for its token: the picker opens on the monstrous humanoids, she previews
// the minotaur, chooses it and keeps it for the campaign; the server holds the address of
// the picture its own folder serves. She closes the bestiary again.
TEST_F(NoiteDeJogo, AMestraBuscaNaBibliotecaUmTokenParaOCentauro)
{
    Copia &m = *mestre;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnMonstros")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmMonstros/EdtContendo")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtContendo"), QStringLiteral("Centauro"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Centauro")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Centauro"), true));
    // The token row sits with the creature's choices, folded or not as she left them.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/BtnExp")));
    if (!m.Descreve(QStringLiteral("FrmMonstros/EdtNome")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnExp")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/BtnBusca")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnBusca")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmTokens")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmTokens/LbBusca")), QStringLiteral("Busca de Tokens on-Line"));
    EXPECT_EQ(m.Le(QStringLiteral("FrmTokens/CmbTipo")), QStringLiteral("HumanoideMonstruoso"));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmTokens/WBView"), QStringLiteral("minotauro")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmTokens/PEscolhe")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmTokens/BtnEscolher")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmTokens")));
    const QString url = m.Le(QStringLiteral("FrmMonstros/EdtToken"));
    EXPECT_TRUE(url.endsWith(QStringLiteral("/arquivos/Tokens/HumanoideMonstruoso/minotauro.png"))) << url.toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnTok")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Imagem alterada para sua campanha"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT IMAGEM FROM imagens.token WHERE ID_MON = 77 AND ID_CMP = (SELECT ID FROM campanha.campanha"
                       " WHERE NOME = '" + kCampanha.toStdString() + "')"),
              url.toStdString());
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmMonstros")));
}

// Ayla keeps a light horse as her mount: she names it, saves it as her favourite and the
// confirmation says so; her sheet on the server holds the mount's record under its source
// and the campaign's combat document lists it for the master's tracker. She then types the
// horse's hit points and presses Enter: the sheet on the server has them.
TEST_F(NoiteDeJogo, AylaSalvaUmCavaloComoSuaMontariaFavorita)
{
    Copia &j = *jogador;
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(VoltaAoHub(j));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmCamPer/BtnTPET")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAliados/BtnMON"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAliados/BtnMON")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAliados/CmbLista"), QStringLiteral("Montaria Comum"),
                         kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmAliados/CmbCria"), QStringLiteral("Cavalo Leve")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAliados/WBAliados"), QStringLiteral("Cavalo Leve"),
                         kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAliados/BtnCustom")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAliados/EdtNome"), {}, kInstante));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmAliados/EdtNome"), QString::fromUtf8("Trovão")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAliados/WBAliados"), QString::fromUtf8("Trovão"),
                         kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAliados/BtnSalvar")));
    ASSERT_TRUE(Ciente(j, QStringLiteral("Criatura Favoritada!")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmAliados/BtnSalvar"), {}, kInstante));

    const std::string ficha = Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Ayla'");
    EXPECT_NE(ficha.find("[Montaria_Comum]"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("Nome=Trovão"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("Raça=Cavalo Leve"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("Montaria=Montaria Comum"), std::string::npos) << ficha;
    const size_t tpini = ficha.find("vTPINI=Mon_");
    ASSERT_NE(tpini, std::string::npos) << ficha;
    const std::string chave = ficha.substr(tpini + 7, ficha.find('\r', tpini) - tpini - 7);
    const std::string ayla = Guardado("SELECT ID FROM campanha.personagem WHERE NOME = 'Ayla'");
    EXPECT_EQ(chave.substr(chave.rfind('_') + 1), ayla) << chave;
    const std::string iniciativas = Guardado(
        "SELECT INICIATIVAS FROM campanha.campanha WHERE ID = (SELECT ID_CMP FROM campanha.personagem WHERE NOME = 'Ayla')");
    EXPECT_NE(iniciativas.find("[Aliados]"), std::string::npos) << iniciativas;
    EXPECT_NE(iniciativas.find(chave + "=<ID>"), std::string::npos) << iniciativas;
    const size_t lista = iniciativas.find("Aliados=");
    ASSERT_NE(lista, std::string::npos) << iniciativas;
    EXPECT_NE(iniciativas.substr(lista, iniciativas.find('\r', lista) - lista).find(chave), std::string::npos) << iniciativas;

    // The horse was hurt: she types its points and presses Enter; the maximum stays its own.
    const QString pv = j.Le(QStringLiteral("FrmAliados/EdtPV"));
    const QString maximo = pv.section(QLatin1Char('/'), 1);
    ASSERT_FALSE(maximo.isEmpty()) << pv.toStdString();
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmAliados/EdtPV"), QStringLiteral("3"), true));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAliados/EdtPV"), QStringLiteral("3/") + maximo, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const std::string depois = Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Ayla'");
    EXPECT_NE(depois.find("PV=3/" + maximo.toStdString()), std::string::npos) << depois;
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAliados/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
}

// Lina alters herself into a dwarf again, opens the kept-bonus panel over the stat block,
// marks every row and concludes; then the player types her shape's hit points: the box
// shows them over the maximum, the server holds the value and the sheet keeps it under the
// shape's method. Ending the shape takes her back to her sheet.
TEST_F(NoiteDeJogo, LinaMarcaOsBonusDaFormaEDigitaSeusPontosDeVida)
{
    Copia &j = *jogador;
    const auto ficha = [] { return Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Lina'"); };
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(VoltaAoHub(j));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFRM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFormas/CmbLstFRM"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmFormas/CmbLstFRM"), QStringLiteral("Alterar-se")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmFormas/CmbFRM"), QStringLiteral("Anão")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/WBForma"), QStringLiteral("Anão"), kInstante));
    // The dwarf's body: its manoeuvres and her own skills, and no special attacks.
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/WBForma"), QStringLiteral("Manobras Especiais:")));
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/WBForma"), QStringLiteral("Perícias:")));
    EXPECT_FALSE(j.Le(QStringLiteral("FrmFormas/WBForma")).contains(QStringLiteral("Ataques Especiais:")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFormas/BtnForma")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/BtnForma"), QStringLiteral("Desativar Forma"), kInstante));

    // The panel over the stat block: every row marked from the titles' mark cell, concluded.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFormas/BtnBonus")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFormas/pBonus"), {}, kInstante));
    EXPECT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmFormas/GridBonus"), QStringLiteral("Origem"), kInstante));
    ASSERT_TRUE(j.Celula(QStringLiteral("FrmFormas/GridBonus"), 0, 0));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFormas/BtnDefine")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmFormas/pBonus"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();

    // Her hit points typed in the shape's box.
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmFormas/EdtPV"), QStringLiteral("3"), true));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/EdtPV"), QStringLiteral("3/"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    EXPECT_EQ(Guardado("SELECT PV FROM campanha.personagem WHERE NOME = 'Lina'"), "3");
    const std::string f = ficha();
    EXPECT_NE(f.find("PV=3/"), std::string::npos) << f;

    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFormas/BtnForma")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
}

// The master hands the combat's loot out from its treasure stage: the rows without a
// recipient are left behind after the question, the rest reach the characters' ledgers,
// the hand-out is in the turn log, and the combat stays when she keeps the initiatives.
TEST_F(NoiteDeJogo, AMestraEntregaOsEspoliosDoCombate)
{
    Copia &m = *mestre;
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnFim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmXP_PO"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/@Pular o XP")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmXP_PO/GridItens"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    const std::string turnos = "SELECT COALESCE(TURNOS, '') FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_EQ(Guardado(turnos).find("ESPÓLIOS DE COMBATE"), std::string::npos);
    const QList<QStringList> linhas = m.Linhas(QStringLiteral("FrmXP_PO/GridItens"));
    bool semDestino = false;
    for (const QStringList &l : linhas)
        semDestino = semDestino || l.value(1).trimmed().isEmpty(); // the recipient's id
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/BtnConcluir")));
    if (semDestino)
        ASSERT_TRUE(m.Responde(QStringLiteral("Há Pelo menos um espólio sem indicação"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Concluir Limpando as Iniciativas?"), QStringLiteral("Não")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(AteQue(m, [&] { return Guardado(turnos).find("===== ESPÓLIOS DE COMBATE =====") != std::string::npos; }))
        << Guardado(turnos);
    // The combat is still in the tracker, and a second press writes nothing new.
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmXP_PO/GridItens"), {}, kInstante));
    const std::string antes = Guardado("SELECT COUNT(*) FROM campanha.itens");
    if (m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmXP_PO/BtnConcluir"), {}, 1000)) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/BtnConcluir")));
        if (semDestino)
            ASSERT_TRUE(m.Responde(QStringLiteral("Há Pelo menos um espólio sem indicação"), QStringLiteral("Sim")));
        ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    }
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.itens"), antes);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/@Fechar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmXP_PO"), {}, kInstante));
}

// With the scene open to the players, the master clears the tracker: the board closes on
// her screen and for everybody, the stored scene says it is closed, and the campaign's
// tokens and waiting board commands are gone.
TEST_F(NoiteDeJogo, AMestraLimpaOCombateEOTabuleiroFechaParaTodos)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    const std::string id = Guardado("SELECT ID" + onde);
    std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    // The scene opened to the players, as the configuration panel stores it.
    const size_t aberta = cena.find("Open=");
    if (aberta != std::string::npos) {
        cena.replace(aberta, cena.find_first_of("\r\n", aberta) - aberta, "Open=True");
    } else {
        const size_t geral = cena.find("[Geral]");
        ASSERT_NE(geral, std::string::npos) << cena.substr(0, 300);
        cena.insert(cena.find('\n', geral) + 1, "Open=True\r\n");
    }
    std::string escapada;
    for (const char c : cena)
        escapada += c == '\'' ? std::string("''") : std::string(1, c);
    servidor->sql("UPDATE campanha.campanha SET VTT = '" + escapada + "' WHERE ID = " + id);

    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
    }
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        << m.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    const auto tokens = [&] { return std::stoi(Guardado("SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + id)); };
    ASSERT_TRUE(AteQue(m, [&] { return tokens() > 0; })) << "the combatants' tokens were not stored";

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnLimpa")));
    ASSERT_TRUE(m.Responde(QStringLiteral("impar"), QStringLiteral("Sim")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    EXPECT_TRUE(AteQue(m, [&] { return Guardado("SELECT ifnull(VTT, '')" + onde).find("Open=False") != std::string::npos; }));
    EXPECT_EQ(tokens(), 0);
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = " + id +
                       " AND COMANDO LIKE '|VTT|%' AND COMANDO <> '|VTT|OFF|' AND ENTREGUE_A IS NULL"),
              "0");
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
}

// The player takes Lina out of the campaign from her identity page's campaign tab: the
// members grid shows the master by name and no one's phone; leaving asks him first to rate
// the master, with the reason begun in the remark; "Não" keeps her in, "Sim" takes her out,
// the campaign's log says so and her strip drops the campaign entries.
TEST_F(NoiteDeJogo, OJogadorTiraLinaDaCampanhaDepoisDeAvaliarAMestra)
{
    Copia &j = *jogador;
    const std::string campanhaDeLina = "SELECT COALESCE(ID_CMP, 0) FROM campanha.personagem WHERE NOME = 'Lina'";
    const std::string cmp = Guardado(campanhaDeLina);
    ASSERT_NE(cmp, "0");
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(VoltaAoHub(j));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTCMP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmPersona/GridPlays"), kMestre.nome, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const QList<QStringList> linhas = j.Linhas(QStringLiteral("FrmPersona/GridPlays"));
    const QString todas = [&] {
        QStringList t;
        for (const QStringList &l : linhas)
            t << l.join('|');
        return t.join('\n');
    }();
    EXPECT_TRUE(todas.contains(QStringLiteral("Mestre"))) << todas.toStdString();
    EXPECT_TRUE(todas.contains(QStringLiteral("Lina"))) << todas.toStdString();
    // A player reads the master's e-mail, never a phone.
    EXPECT_TRUE(todas.contains(kMestre.email)) << todas.toStdString();
    EXPECT_FALSE(todas.contains(QStringLiteral("98765"))) << todas.toStdString();

    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnCmpSair")));
    ASSERT_TRUE(Ciente(j, QStringLiteral("Antes de sair da campanha, avalie o Mestre")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAvalia/BtnSalvar"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAvalia/OBS"),
                         QStringLiteral("Saí da Campanha: ") + kCampanha + QStringLiteral(", Motivo: "), kInstante));
    for (const char *opcao : {"Rb014", "Rb024", "Rb034", "Rb044", "Rb054"})
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmAvalia/") + QLatin1String(opcao)));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmAvalia/BtnSalvar"), {}, kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAvalia/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const std::string avaliacao = "SELECT AVALIACAO || '|' || OBS FROM logins.alaliacoes WHERE ID_CRITICO = " +
                                  IdDe(kJogador) + " AND ID_AVALIADO = " + IdDe(kMestre);
    EXPECT_EQ(Guardado(avaliacao).substr(0, 5), "44444") << Guardado(avaliacao);
    EXPECT_NE(Guardado(avaliacao).find("Motivo: "), std::string::npos) << Guardado(avaliacao);
    ASSERT_TRUE(j.Fecha(QStringLiteral("FrmAvalia")));

    // Rated: the question, and "Não" keeps her in.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnCmpSair")));
    ASSERT_TRUE(j.Responde(QStringLiteral("Confirma sair da Campanha ") + kCampanha + QStringLiteral("?"),
                           QStringLiteral("Não")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado(campanhaDeLina), cmp);
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnCmpSair")));
    ASSERT_TRUE(j.Responde(QStringLiteral("Confirma sair da Campanha"), QStringLiteral("Sim")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    EXPECT_EQ(Guardado(campanhaDeLina), "0") << j.Erros().toStdString();
    EXPECT_NE(Guardado("SELECT LOG FROM campanha.campanha WHERE ID = " + cmp)
                  .find(kJogador.nome.toStdString() + " - Lina: Saiu da Campanha"),
              std::string::npos);
    EXPECT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmPersona/BtnTCMP"), {}, kInstante));
    EXPECT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmPersona/EdtNome"), {}, kInstante));
}

}  // namespace noite

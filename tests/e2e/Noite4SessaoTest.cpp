// Between sessions: patrons, the session closed, the calendar, the road, guilds, the scene, the world, quests and links.

#include "NoiteDeJogo.h"

namespace noite {

// Thorin, the dwarf cleric, takes Auren as his patron: the deity list is grouped under the
// settings that have lists, the domain list offers Auren's own domains only, and the save
// stores the deity in his sheet.
TEST_F(NoiteDeJogo, ThorinEscolheAurenComoPatrono)
{
    Copia &j = *jogador;
    // The player's copy may still be on a character's form from an earlier test, so the test first
    // makes sure the hub's list is on screen. A window that gives no "visivel" value reads as
    // false here, and that too leads to VoltaAoHub.
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(VoltaAoHub(j));
    // The list has to show Thorin before Escolhe can pick him by name; without this wait the
    // choice could come before the rows are there.
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Thorin"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Thorin")));
    // Two waits follow the choice: the heading proves that the form now belongs to Thorin and not
    // to a character opened earlier, and "ocioso" lets the loading finish before the next click.
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Thorin"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTPER")));
    // The deity box has to be enabled as well as present, because the choice two steps below acts
    // on it.
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/CmbDivindade"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbDivindade"), QStringLiteral("Auren")));
    // Choosing a deity refills the domain list, so both lists are read after the copy has gone
    // idle again.
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const QStringList deuses = j.Descreve(QStringLiteral("FrmPersona/CmbDivindade")).value("itens").toVariant().toStringList();
    // Only the setting with lists other than game mechanics has a heading.
    EXPECT_TRUE(deuses.contains(QString::fromUtf8("--- Valdória ---"))) << deuses.join('|').toStdString();
    EXPECT_FALSE(deuses.contains(QStringLiteral("--- Regras Gerais ---"))) << deuses.join('|').toStdString();
    // The two string lists are equal only with the same entries in the same order, so a missing
    // domain, an extra one or another sorting fails. This is what shows that the list was narrowed
    // to Auren's five domains.
    EXPECT_EQ(j.Descreve(QStringLiteral("FrmPersona/CmbDOM")).value("itens").toVariant().toStringList(),
              (QStringList{QStringLiteral("Bem"), QString::fromUtf8("Glória"), QStringLiteral("Nobreza"),
                           QStringLiteral("Ordem"), QStringLiteral("Sol")}));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    // Waits up to two seconds for a screen free of messages. When one stands there, its text is
    // printed as the reason for the failure, which tells a refused save from a slow one.
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    // The deity is looked for in the server's stored sheet, not on the form, so the check covers
    // the whole way from the button to the database.
    const std::string ficha = Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Thorin'");
    EXPECT_NE(ficha.find("Divindade=Auren"), std::string::npos) << ficha;
}

// The master closes the evening's session from the tracker: the session's experience form
// lists the campaign's characters with their stored totals, the same role-play amount goes
// to everyone, and the campaign keeps the totals and the session's date.
TEST_F(NoiteDeJogo, AMestraEncerraASessaoComXPDeInterpretacao)
{
    Copia &m = *mestre;
    // A short probe of one second finds where the master is. If the tracker is already open
    // nothing is clicked; otherwise BtnINI opens it, and when that button is not in sight either,
    // BtnVoltaC is pressed first to bring it back.
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/BtnFinal"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
        ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/BtnFinal"), {}, kInstante));
    }
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnFinal")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmXP_SEC/GridPDJ"), QStringLiteral("Ayla"), kInstante));
    // The experience totals are stored under the character's ID and not under her name, so the ID
    // is fetched first and reused in the queries below.
    const std::string ayla = Guardado("SELECT ID FROM campanha.personagem WHERE NOME = 'Ayla'");
    // Reads the campaign's document again at each call, so the same lambda gives the total before
    // and after the award. It captures the ID by reference, which holds because both live until
    // the end of the test.
    const auto xpGuardado = [&ayla] {
        const QString doc = QString::fromStdString(
            Guardado("SELECT CONFIGS FROM campanha.campanha WHERE ID = (SELECT ID_CMP FROM campanha.personagem"
                     " WHERE ID = " + ayla + ")"));
        // The class [^\[] keeps the search inside the [XPTotal] section, since it cannot step over
        // the next section's bracket. The line start before the ID matters too: for ID 7, "7=500"
        // matches but "17=500" does not.
        const QRegularExpression linha(QStringLiteral("\\[XPTotal\\][^\\[]*?(?:^|\\n)%1=(\\d+)")
                                           .arg(QString::fromStdString(ayla)));
        // Without a match captured(1) is empty and toInt gives 0, so a missing entry shows as a
        // total of 0 and not as an error.
        return linha.match(doc).captured(1).toInt();
    };
    // The total is taken before the award so that later checks can be relative to it. The lower
    // bound of 10000 also catches a failed lookup, which would give 0.
    const int antes = xpGuardado();
    EXPECT_GE(antes, 10000);
    // The grid has to show the same number as the stored document, written as plain digits: 10000
    // and not 10.000.
    EXPECT_EQ(NaGrade(m, QStringLiteral("FrmXP_SEC/GridPDJ"), QStringLiteral("Personagem"), QStringLiteral("Ayla"),
                      QStringLiteral("XP Atual")),
              QString::number(antes));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_SEC/ChkIgual")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmXP_SEC/EdtXP"), QStringLiteral("150")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_SEC/BtnXP")));
    // The award is confirmed by a dialog that has to be answered before anything else; the idle
    // wait after it lets the saves finish before the database is read.
    ASSERT_TRUE(m.Responde(QStringLiteral("Experiência distribuída e sessão encerrada."), QStringLiteral("OK")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // This looks at the open windows once, without waiting, so it relies on the idle wait above:
    // closing the form is part of the same action.
    EXPECT_FALSE(m.Janelas().contains(QStringLiteral("FrmXP_SEC")));
    // With 10000 before, the campaign's document must now hold 10150. The amount is added to the
    // old total and does not replace it.
    EXPECT_EQ(xpGuardado(), antes + 150);
    // The total is held twice, in the campaign's document and in the character's own sheet. Both
    // have to move together, so the sheet is checked for the new sum and for the 150 just given.
    const std::string ficha = Guardado("SELECT FICHA FROM campanha.personagem WHERE ID = " + ayla);
    EXPECT_NE(ficha.find("XP=" + std::to_string(antes + 150)), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("150<S>"), std::string::npos) << ficha;
    // The session's date depends on the day the test runs, so the check looks for its label and
    // leaves the date itself open.
    const std::string outros = Guardado("SELECT OUTROS FROM campanha.campanha WHERE ID = (SELECT ID_CMP FROM"
                                        " campanha.personagem WHERE ID = " + ayla + ")");
    EXPECT_NE(outros.find("- Última: "), std::string::npos) << outros;
    // The campaign's log must carry both the new total by character name and the line that closes
    // the session; each is searched on its own, so their order in the log is free.
    const std::string log = Guardado("SELECT TURNOS FROM campanha.campanha WHERE ID = (SELECT ID_CMP FROM"
                                     " campanha.personagem WHERE ID = " + ayla + ")");
    EXPECT_NE(log.find("Ayla XP: " + std::to_string(antes + 150)), std::string::npos) << log;
    EXPECT_NE(log.find("===== Encerrada Sessão de "), std::string::npos) << log;
}

// The master schedules the next session in the group calendar: the session time goes to
// her calendar, the player gets a copy and an invitation to confirm in its poll.
TEST_F(NoiteDeJogo, AMestraMarcaAProximaSessaoNaAgendaDoGrupo)
{
    Copia &m = *mestre;
    // The loop walks a list of windows taken at the start, while the inner call to Janelas asks
    // again. Closing one form may take another with it, and the second look skips a window that
    // has already gone, where Fecha would fail the test. The campaign form and the hub stay open
    // because the navigation below starts from them.
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnAgenda"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnAgenda")));
    // The same form serves as the group's calendar and as a player's own, with different headings.
    // Waiting for this heading makes sure the campaign's calendar was opened.
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmAgenda/LbAgenda"), QStringLiteral("Agenda do Grupo"),
                         kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // Wednesday at 19:00.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmAgenda/Edit92")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAgenda/PAdd"), {}, kInstante));
    // The test types neither the name nor the kind of appointment: both must come filled in when
    // the panel opens from the group calendar.
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmAgenda/EdtNome"), QStringLiteral("Campanha ") + kCampanha,
                         kInstante));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmAgenda/CmbPri"), QStringLiteral("Horário da Sessão"),
                         kInstante));
    // The start comes from the cell that was clicked, so the end is the one time the test chooses
    // before saving.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmAgenda/CmbFim"), QStringLiteral("23:00")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmAgenda/BtnSalvar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmAgenda/PAdd"), {}, kInstante));
    // The appointment just saved is taken as the master's row with the highest ID. That ID then
    // ties together the player's copy, the poll and the box on the screen.
    const std::string id = Guardado("SELECT MAX(ID) FROM logins.agenda WHERE ID_USU = " + IdDe(kMestre));
    ASSERT_FALSE(id.empty());
    // Days and hours are stored as numbers: Wednesday is 3, and the hours count half hours from
    // midnight, so 19:00 is 19 x 2 = 38 and 23:00 is 23 x 2 = 46. The master's own row names
    // itself in ID_COM, which is how the copies find their original.
    EXPECT_EQ(Guardado("SELECT ID_COM || ':' || SEM || ':' || INI || ':' || FIM FROM logins.agenda WHERE ID = " + id),
              id + ":3:38:46");
    // The player's copy, waiting for his answer, and his invitation to the session poll.
    EXPECT_EQ(Guardado("SELECT COUNT(*) || ':' || MIN(STS) FROM logins.agenda WHERE ID_COM = " + id + " AND ID_USU = " +
                       IdDe(kJogador)),
              "1:0");
    // The poll is found by its name and by ID_REF, which points to the appointment. The name alone
    // could match the poll of another session.
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.respquiz WHERE ID_USU = " + IdDe(kJogador) +
                       " AND ID_QUIZ = (SELECT ID FROM campanha.quiz WHERE NOME = 'Horário da Sessão' AND ID_REF = " + id +
                       ")"),
              "1");
    // The box drawn for an appointment carries its database ID in its name, so its presence ties
    // the screen to the very row checked above.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAgenda/CBox") + QString::fromStdString(id), {},
                         kInstante));
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmAgenda")));
}

// The player marks Wednesday as a busy day in his own calendar: the day is blotted out on
// his screen and the server keeps one status row for that date; he goes back to his
// characters.
TEST_F(NoiteDeJogo, OJogadorMarcaUmDiaOcupadoNaSuaAgenda)
{
    Copia &j = *jogador;
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(VoltaAoHub(j));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    // The hub can be open on a page where the calendar button is out of sight; BtnReturn2 then
    // leads back to the one that has it.
    if (!j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/BtnAgenda"), {}, 1000))
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnReturn2")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnAgenda")));
    // This heading tells the player's own calendar from the group's, which uses the same form.
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAgenda/LbAgenda"),
                         QStringLiteral("Agenda Compartilhada"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    // This cell stands for the whole day and opens PSetar, where the master's click on an hour
    // opened PAdd. The row saved from it must hold 3 as its day, the number that Wednesday also
    // had in the master's session.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAgenda/EdSm04")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAgenda/PSetar"), {}, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmAgenda/CmbAcao"), QStringLiteral("Dia Ocupado")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAgenda/BtnSetar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    // The player's rows may also include the copy of the master's session, so the query narrows
    // them by TP before it takes the newest ID.
    const std::string id = Guardado("SELECT MAX(ID) FROM logins.agenda WHERE TP = 1 AND ID_USU = " + IdDe(kJogador));
    // The ID goes into the next query and into a control's name; without one both would be
    // meaningless, so the test stops here.
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Guardado("SELECT TIPO || ':' || SEM FROM logins.agenda WHERE ID = " + id), "Dia Ocupado:3");
    // A marked day is drawn as CBoxD followed by the row's ID, while a session's box is CBox and
    // the ID, so this cannot be met by the session of the test before.
    EXPECT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAgenda/CBoxD") + QString::fromStdString(id), {},
                         kInstante));
    // The test ends by returning to the character list, because the player's other tests look for
    // that list before they do anything else.
    ASSERT_TRUE(j.Fecha(QStringLiteral("FrmAgenda")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnPersona")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
}

// Between two towns: the master opens the atlas from the campaign and sets the party on
// the road; the campaign's city and the climate record follow.
TEST_F(NoiteDeJogo, AMestraPoeOGrupoNaEstrada)
{
    Copia &m = *mestre;
    // The end of a query, shared by the checks below; each puts its own "SELECT column " in front.
    // It has no leading space, so that prefix must end with one.
    const std::string cripta = "FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'";
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnViajando"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnViajando")));
    // The dialog's answer comes before the checks on the database, as the campaign's row is read
    // directly afterwards with no idle wait of its own.
    ASSERT_TRUE(m.Responde(QStringLiteral("Definido com Personagens Viajando em estradas!"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT ID_CIT " + cripta), "16");
    // The move leaves its mark in three places of the campaign's row: the city's ID, the master's
    // document and the log. Each is checked, since a change that missed one would leave the
    // campaign at odds with itself.
    EXPECT_NE(Guardado("SELECT MESTRE " + cripta).find("CitAtual=<CIT>Viajando em Estradas</CIT><NEW>S</NEW>"),
              std::string::npos);
    EXPECT_NE(Guardado("SELECT TURNOS " + cripta).find("Definido Cidade Atual: Personajens Viajando em estradas"),
              std::string::npos);
    // Her campaign has no world yet: she starts one from the world search and saves it.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMundo")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/GridLoc"), {}, kInstante));
    // GridLoc is filled for whatever is being searched, so the label confirms that this search is
    // for worlds.
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/LbLoc")), "Localizar: Mundo");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddMCC")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/EdtMunNm"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtMunNm"), QStringLiteral("Terras de Valdor")));
    // The comma and the apostrophes are there on purpose: they are the characters that break a
    // hand-built SQL text or a list split at commas. The check below expects them back unchanged.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/MemMunRes"), QStringLiteral("Reinos, 'velhos' e novos")));
    // The world saved here outlives the test: the one that founds a city starts by asserting that
    // exactly one "Terras de Valdor" exists, so its name has to stay the same in both.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSalvaMUN")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Mundo Salvo com Sucesso!"), QStringLiteral("OK")));
    // Four facts are read in one row. The comparison in brackets gives 1 when the world's ID_CMP
    // is this campaign's ID, so the final "|1" says that the world belongs to the campaign that
    // created it.
    EXPECT_EQ(Guardado("SELECT TIPO || '|' || COMUM || '|' || RESUMO || '|' || (ID_CMP = (SELECT ID " + cripta +
                       ")) FROM campanha.local WHERE NOME = 'Terras de Valdor'"),
              "Mundo|1|Reinos, 'velhos' e novos|1");
    EXPECT_NE(Guardado("SELECT CONFIG FROM campanha.local WHERE NOME = 'Terras de Valdor'").find("Tipo=Mundo"),
              std::string::npos);
    // The world page is left first, since the next button belongs to the form's starting page.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnReturn1")));
    // On the road there is no city whose shops to list.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocais")));
    EXPECT_TRUE(m.Responde(QStringLiteral("Defina uma Cidade!"), QStringLiteral("OK")));
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The master writes her own guild, kept to her campaign, saves it with a comma in its
// description and lets her players choose it; attaching it again changes nothing.
TEST_F(NoiteDeJogo, AMestraCriaUmaGuildaParaSeusJogadores)
{
    Copia &m = *mestre;
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnOrgs"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnOrgs")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmGuilda/BtnNovo"), {}, kInstante));
    EXPECT_FALSE(m.Descreve(QStringLiteral("FrmGuilda/BtnCit01")).value("habilitado").toBool());
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmGuilda/BtnNovo")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmGuilda/EdtNome"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmGuilda/EdtNome"), QStringLiteral("Irmandade, da Forja")));
    // The comma is dropped from the name as it is entered: "Irmandade, da Forja" becomes
    // "Irmandade da Forja". The later queries use the cleaned name; the description keeps its
    // comma.
    EXPECT_EQ(m.Le(QStringLiteral("FrmGuilda/EdtNome")), "Irmandade da Forja");
    // Choosing the campaign-only option is what makes COMUM 0 in the stored row; the world saved
    // from the atlas has 1 there.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmGuilda/CmbComum"), QStringLiteral("Não - Somente na Minha Campanha")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmGuilda/MemDesc"), QStringLiteral("Ferreiros, anões e 'amigos'")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmGuilda/BtnSalvar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmGuilda/LbSalvar"), QStringLiteral("Organização salva."),
                         kInstante));
    // The end of the queries on this guild. Unlike the tail used for the road, it starts with a
    // space, so the column list before it needs none.
    const std::string onde = " FROM comum.listas WHERE NOME = 'Irmandade da Forja'";
    // BUSCA holds the name in lower case, "irmandade da forja", next to NOME as it was written.
    // The description has to come back with its comma and apostrophes untouched.
    EXPECT_EQ(Guardado("SELECT COMUM || '|' || LISTA || '|' || BUSCA || '|' || DESCRICAO" + onde),
              "0|Guilda|irmandade da forja|Ferreiros, anões e 'amigos'");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmGuilda/BtnCmp02")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Organização adicionada a Campanha")));
    // The same button is pressed a second time to prove that attaching is not repeated: the
    // message changes, and the count below stays at one row instead of two.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmGuilda/BtnCmp02")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Esta Organização já está adicionada a Campanha")));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM comum.orgs WHERE ID_ORG = (SELECT ID" + onde + ")"), "1");
    // The first press leaves the guild's page for the search list, where the new guild must now
    // appear; the second one below is made from that list.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmGuilda/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmGuilda/GridLoc"), QStringLiteral("Irmandade da Forja"),
                         kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmGuilda/BtnClose")));
}

// The master darkens the scene: "Pontos de Luz" opens the lights panel, "Novo Ponto de
// Luz" and a click on the map place a light, its radius is chosen and "Salvar" stores the
// lit scene with the light under the scene's lights section and closes the panel.
TEST_F(NoiteDeJogo, AMestraEscureceACenaComUmPontoDeLuz)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    // The tracker is the way to the board, so the test probes for its grid and, when it is not
    // showing, opens it through the campaign form. Whichever path was taken, the wait after this
    // block makes sure the grid is there.
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
    }
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
    // A visible board is not yet ready for use: PAguarde covers it while it loads. The condition
    // is asked again until the panel has gone, and on failure the status line tells how far the
    // loading came.
    ASSERT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        << m.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    // The notice about a missing link appears or not depending on the scene's state, so it is
    // acknowledged if present and is no failure if absent. Left open, it would be found by the
    // check for messages at the end.
    if (m.Mensagem().value("texto").toString().contains(QStringLiteral("Defina um link")))
        EXPECT_TRUE(Ciente(m, QStringLiteral("Defina um link")));

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop14")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/Pluz")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/Pluz/ChkLuzes")));
    // Adding a light takes two steps. The panel hides so that the map can take the click, and
    // comes back once the light has been placed; both changes are awaited, because a click on the
    // map too early would not belong to the light.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/Pluz/BtnLuzAdd")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/Pluz")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/VistaVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/Pluz")));
    // The new light must be listed before its radius is chosen, since the radius applies to the
    // light that was just placed.
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmVTT/Pluz/GridLuzes"), QStringLiteral("Ponto de Luz")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/Pluz/CmbLuzRaio"), QStringLiteral("9")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/Pluz/BtnLuzSalv")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/Pluz")));
    // A campaign whose board was never saved has no scene, and ifnull turns that into an empty
    // text, so the searches below fail with a plain message.
    const std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    EXPECT_NE(cena.find("Luz=ComLuz"), std::string::npos) << cena;
    // The number caught in the opening tag must return in the closing one through \1:
    // "<LUZ_5>9|0|120|80|</LUZ_5>" matches, and ending with "</LUZ_6>" would not. The 9 is the
    // radius chosen above; the two numbers after the 0 are left open.
    const std::regex luz("FIXOS=1<LUZ_(\\d+)>9\\|0\\|\\d+\\|\\d+\\|</LUZ_\\1>");
    EXPECT_TRUE(std::regex_search(cena, luz)) << cena;
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    // The board is closed so that the next test finds the tracker or the campaign form in front.
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// Kael hands Ayla a gold piece from his purse: his copy shows the money gone at once, and
// the server holds both sides, the gift and what Ayla gained.
TEST_F(NoiteDeJogo, KaelDaUmaPecaDeOuroAAyla)
{
    Copia &j = *jogador;
    const std::string kael = "(SELECT ID FROM campanha.personagem WHERE NOME = 'Kael')";
    const std::string ayla = "(SELECT ID FROM campanha.personagem WHERE NOME = 'Ayla')";
    // A character's money is not a stored balance but the sum of the item rows, entries (E) added
    // and exits (S) taken away. E 200 and S 150 give "50.00". Rows with another mark yield null,
    // which SUM skips, and COALESCE gives 0 for a character with no rows.
    const auto dinheiro = [&](const std::string &per) {
        return Guardado("SELECT printf('%.2f', COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN -VALOR END), 0))"
                        " FROM campanha.itens WHERE ID_PER = " + per);
    };
    // From the hub, where his last character left him.
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(VoltaAoHub(j));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Kael"), kInstante));
    // Kael is opened from the hub, and the heading and the idle wait below confirm it before his
    // purse is touched, as the items form works on the character that is open.
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Kael")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Kael"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmCamPer/BtnTITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmItens/BtnITMREC"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    // His kit cost more than his purse: a find on the road first.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnITMREC")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbItens"), QStringLiteral("Outras (Entradas)")));
    // The 200 found on the road lifts the purse above zero, so that there is something to give.
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmItens/EdtITMQDT"), QStringLiteral("200")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnSetITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    // Both balances are taken after the find and before the gift, so the gift is the only
    // difference the later checks can see.
    const double deKael = std::stod(dinheiro(kael)), deAyla = std::stod(dinheiro(ayla));
    // The transfer hands over 1, so a smaller balance would make the rest of the test fail for a
    // reason that has nothing to do with giving.
    ASSERT_GE(deKael, 1) << "Kael has no gold to give";

    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/GridITM"), QStringLiteral("Outras (Entradas)")));
    // This choice opens PLoc, where the ally, the direction and the amount are set in turn before
    // BtnTransf carries out the gift.
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbITMTp"), QStringLiteral("T - Tranferir")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmItens/PLoc"), {}, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/GridAliados"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbTransf"), QStringLiteral("Dar")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmItens/EdtVlrTrans"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnTransf")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << "a refusal on screen";

    // The purse must fall by exactly what Ayla gains: from 50.00 and 10.00 to 49.00 and 11.00.
    // Checking both sides shows that the gold was neither lost nor doubled.
    EXPECT_DOUBLE_EQ(std::stod(dinheiro(kael)), deKael - 1) << j.Erros().toStdString();
    EXPECT_DOUBLE_EQ(std::stod(dinheiro(ayla)), deAyla + 1);
    // A gift is kept as two mirrored rows: an exit in Kael's items that names Ayla in
    // ID_PER_TRANS, and an entry in hers that names Kael in ID_PER_REC. The two have different
    // item IDs and texts, so each is checked in full.
    EXPECT_EQ(Guardado("SELECT ITEM || '|' || ID_ITEM || '|' || SOMA FROM campanha.itens WHERE ID_PER_TRANS = " + ayla +
                       " AND ID_PER = " + kael),
              "Dado para Ayla|8|S");
    EXPECT_EQ(Guardado("SELECT ITEM || '|' || ID_ITEM || '|' || SOMA FROM campanha.itens WHERE ID_PER_REC = " + kael +
                       " AND ID_PER = " + ayla),
              "Ganho de Kael|12|E");
    // QString::number writes a point whatever the system's language, while the screen uses a
    // comma, so 49.00 has to be turned into "49,00" before the two can be compared.
    const QString mostrado = QString::number(deKael - 1, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/LbPO"), mostrado, kInstante))
        << j.Le(QStringLiteral("FrmItens/LbPO")).toStdString();
}

// Lina reads herself as a lizardfolk before altering herself: the stat block carries the
// body's claws and bite with her own Strength (the claws two at a time, the bite a
// secondary attack five lower, half her Strength to its damage), the manoeuvres in their
// order, her skills and feats, and none of the creature's qualities under "Alterar-se".
// Only reading: she takes no shape and nothing is stored.
TEST_F(NoiteDeJogo, LinaLeSeuBlocoComoHomemLagarto)
{
    Copia &j = *jogador;
    // Reads the stored sheet afresh at each call; the test compares its first and last result to
    // show that nothing was written.
    const auto ficha = [] { return Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Lina'"); };
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(VoltaAoHub(j));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    // The copy for comparison is taken after the character has loaded and before the forms page
    // opens, so it covers everything done on that page.
    const std::string antes = ficha();
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFRM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFormas/CmbLstFRM"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    // The ability is chosen first and the copy left to go idle, because the creatures on offer in
    // the second box depend on it.
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmFormas/CmbLstFRM"), QStringLiteral("Alterar-se")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmFormas/CmbFRM"), QStringLiteral("Homem-Lagarto")));
    // The claws are part of the finished stat block, so waiting for the word shows that the block
    // has been filled before it is read as a whole.
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/WBForma"), QStringLiteral("Garras"), kInstante));
    const QString bloco = j.Le(QStringLiteral("FrmFormas/WBForma"));
    // Takes one number out of the block by the pattern's first group. The value -99 stands for
    // "not found"; the two assertions below reject it, so a changed label is reported there and
    // not as a wrong attack bonus.
    const auto numero = [&bloco](const QString &padrao) {
        const QRegularExpressionMatch m = QRegularExpression(padrao).match(bloco);
        return m.hasMatch() ? m.captured(1).toInt() : -99;
    };
    // Her own Strength and base attack, as the first layer shows them.
    const int forca = numero(QStringLiteral("Habilidades: For (\\d+)"));
    const int bba = numero(QStringLiteral("Ataque Base: (-?\\d+)"));
    ASSERT_GT(forca, 0) << bloco.toStdString();
    ASSERT_GE(bba, 0) << bloco.toStdString();
    // Integer division drops the fraction towards zero, but the modifier has to round down, hence
    // the second form for scores under 10. For 16 it gives (16 - 10) / 2 = 3; for 9 it gives -((11
    // - 9) / 2) = -1, where the first form would give 0.
    const int mod = forca >= 10 ? (forca - 10) / 2 : -((11 - forca) / 2);
    // A negative number already brings its own sign, so just the plus is added, and 0 becomes
    // "+0". Damage differs: dano leaves a zero bonus out, and the block then reads "1d4" with
    // nothing after it.
    const auto sinal = [](int v) { return (v >= 0 ? QStringLiteral("+") : QString()) + QString::number(v); };
    const auto dano = [&sinal](int v) { return v == 0 ? QString() : sinal(v); };

    // The grapple bonus is base attack plus Strength: with 3 and 16 it is 3 + 3 = "+6". Having the
    // next label in the same text fixes the order of the first two manoeuvres.
    EXPECT_TRUE(bloco.contains(QStringLiteral("Manobras Especiais: Agarrar/Agarrado: ") + sinal(bba + mod) +
                               QStringLiteral(", Atropelado: ")))
        << bloco.toStdString();
    for (const char *rotulo : {", Desarme: ", ", Encontrão: ", ", Imobilizado: ", ", Separar: "})
        EXPECT_TRUE(bloco.contains(QString::fromUtf8(rotulo))) << rotulo;
    // The claws (the row's count of 2) and the bite, 5 lower, with half the Strength dropping
    // its fraction.
    const QString garras = QStringLiteral("Ataque: 2 Garras ") + sinal(bba + mod) + QStringLiteral(" (Dano: 1d4") + dano(mod) +
                           QLatin1Char(')');
    // The bite is derived from the same two numbers. With base attack 3 and Strength 16 the claws
    // have +6 and 1d4+3, and the bite has 3 + 3 - 5 = +1 and 1d4+1, as 3 / 2 drops its half. A
    // modifier of -1 halves to 0 and shows no damage bonus.
    const QString mordida = QStringLiteral("e Mordida ") + sinal(bba + mod - 5) + QStringLiteral(" (Dano: 1d4") +
                            dano(mod / 2) + QLatin1Char(')');
    EXPECT_TRUE(bloco.contains(garras)) << garras.toStdString() << "\n" << bloco.toStdString();
    EXPECT_TRUE(bloco.contains(mordida)) << mordida.toStdString() << "\n" << bloco.toStdString();
    // The club and javelin of the catalogue are weapons, not the body's.
    EXPECT_FALSE(bloco.contains(QStringLiteral("Clava"))) << bloco.toStdString();
    // The headings for skills and feats must be there, while the creature's own qualities must
    // not: changing shape with this ability gives the body and not its special traits.
    EXPECT_TRUE(bloco.contains(QStringLiteral("Perícias:")));
    EXPECT_TRUE(bloco.contains(QStringLiteral("Talentos:")));
    EXPECT_FALSE(bloco.contains(QStringLiteral("Prender a Respiração"))) << bloco.toStdString();
    EXPECT_FALSE(bloco.contains(QStringLiteral("Qualidades Especiais:")));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    // The whole sheet is compared as text, so any field written by merely looking at a form would
    // show up here.
    EXPECT_EQ(ficha(), antes);

    ASSERT_TRUE(VoltaAoHub(j));
}

// On the board the master places a barrel from the free-token panel with a press on the
// map; from the group panel she marks every token and lets every player see them all;
// then she deletes the barrel again. The server holds the barrel while it stands and
// every token's visibility.
TEST_F(NoiteDeJogo, AMestraPoeUmBarrilNoTabuleiroEMostraTodosOsTokens)
{
    Copia &m = *mestre;
    // A subquery in brackets that gives the campaign's ID; it is placed as it stands into the
    // queries below, which saves a separate lookup.
    const std::string cmp = "(SELECT ID FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "')";
    // Counts the free barrels of this campaign as the server has them. The result is text, so it
    // is compared with "1" and "0" in quotes.
    const auto barris = [&cmp] {
        return Guardado("SELECT COUNT(*) FROM campanha.tokens WHERE NOME = 'Barril' AND TPINI LIKE 'Avulso%' AND ID_CMP = " + cmp);
    };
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
    if (m.Mensagem().value("texto").toString().contains(QStringLiteral("Defina um link")))
        EXPECT_TRUE(Ciente(m, QStringLiteral("Defina um link")));

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop18")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PToken")));
    // The name goes in before BtnAddTk, which hides the panel and leaves the token waiting for a
    // press on the map to give it a place.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PToken/EdtNmTk"), QStringLiteral("Barril")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PToken/BtnAddTk")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PToken")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/VistaVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The row is asked for repeatedly, as the board going idle does not promise that the server
    // already has the token.
    EXPECT_TRUE(AteQue(m, [&] { return barris() == "1"; })) << m.Erros().toStdString();

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop19")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PGrupo")));
    // Every token is chosen first, because BtnGrpVer then acts on that choice and opens the list
    // of players who may see them.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PGrupo/RBGrpT")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PGrupo/BtnGrpVer")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PPlays")));
    // Every player's row marked, one by one.
    const QList<QStringList> jogadores = m.Linhas(QStringLiteral("FrmVTT/PPlays/GridPlays"));
    // With an empty list both loops below would pass without having checked anything, so at least
    // one player is demanded.
    ASSERT_FALSE(jogadores.isEmpty()) << "no player listed";
    // Rows that already carry the mark are left alone and the others are clicked in their column
    // 1. The decision uses the rows as they were before the first click, so the grid is read again
    // afterwards to see the result.
    for (int i = 0; i < jogadores.size(); ++i)
        if (!jogadores[i].join(QLatin1Char(' ')).contains(QStringLiteral("»")))
            ASSERT_TRUE(m.Celula(QStringLiteral("FrmVTT/PPlays/GridPlays"), i, 1));
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmVTT/PPlays/GridPlays")))
        EXPECT_TRUE(l.join(QLatin1Char(' ')).contains(QStringLiteral("»"))) << l.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PPlays/BtnPlays")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PPlays")));
    // No token may remain without the mark 'S', apart from the name the query leaves out. The save
    // may arrive late, so the count is repeated; if it never reaches zero, the failure lists each
    // token with its visibility.
    EXPECT_TRUE(AteQue(m, [&] {
        return Guardado("SELECT COUNT(*) FROM campanha.tokens WHERE NOME <> '4p494d0' AND VISIVEL <> 'S' AND ID_CMP = " + cmp) == "0";
    })) << Guardado("SELECT group_concat(NOME || ':' || VISIVEL, ' ') FROM campanha.tokens");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop18")));
    // The barrel has to be in the panel's list before it can be selected, and BtnDelTk deletes
    // what is selected there.
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmVTT/PToken/GridTks"), QStringLiteral("Barril")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PToken/GridTks"), QStringLiteral("Barril")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PToken/BtnDelTk")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The deletion is checked on the server and then in the panel. The panel's list must be empty,
    // since the barrel was the one free token on this board.
    EXPECT_TRUE(AteQue(m, [&] { return barris() == "0"; }));
    EXPECT_TRUE(m.Linhas(QStringLiteral("FrmVTT/PToken/GridTks")).isEmpty());

    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// The master sets the first scene's picture from the group's web store in the board's
// configuration: the size fields take the picture's, she saves and defines the scene
// (the server holds the slot), calls the players in, and sends them out again keeping
// the tokens.
TEST_F(NoiteDeJogo, AMestraDefineACenaEChamaOsJogadores)
{
    Copia &m = *mestre;
    // The picture's store lives as long as this variable, that is, to the end of the test. Its
    // address is typed into the form and later searched for in the stored scene.
    LojaMapaNoite loja;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));
    // The board may open with its configuration already showing. The button is pressed just when
    // the panel is hidden, so that the press cannot act on an open one.
    if (!m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop01")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig")));
    // The scene's controls are enabled while the players are out and locked while they are in, as
    // the checks further down show, so this also confirms that the scene starts closed.
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/LayCenas")));

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/RbMap1")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/EdtImg"), loja.url(), true));
    // The picture's own size, 1400 x 700.
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/EdtWidth"), QStringLiteral("1400"), kInstante))
        << m.Le(QStringLiteral("FrmVTT/EdtWidth")).toStdString();
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/EdtHeigth"), QStringLiteral("700")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/EdtGrade"), QStringLiteral("70")));
    // The save comes after both size fields have taken the picture's values, because they are
    // stored with the scene; saving sooner would keep the old size.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnSalva")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Cena1 salvo com Sucesso!")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    const std::string link = "link=" + loja.url().toStdString();
    // Each setting is searched on its own, so their order in the document does not matter. The
    // keys are spelled as they are stored, "Heigth" included. On failure just the first 600
    // characters are shown, as the document can be long.
    for (const std::string &chave : {std::string("Cena=Cena1"), link, std::string("Width=1400"),
                                     std::string("Heigth=700"), std::string("Grade=70"), std::string("UsaGrade=True")})
        EXPECT_NE(cena.find(chave), std::string::npos) << chave << "\n" << cena.substr(0, 600);

    // The players are called in: the panel closes and the server knows the scene is open.
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/BtnOpen")));
    // Calling the players in changes the state on both sides: the master's panel closes and the
    // stored scene turns to Open=True. It needs the saved scene, which is why the button is
    // awaited as enabled first.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnOpen")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Os jogadores foram invocados")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PConfig")));
    EXPECT_NE(Guardado("SELECT ifnull(VTT, '')" + onde).find("Open=True"), std::string::npos);

    // And sent out again, keeping the tokens; the scene's fields unlock.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop01")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig")));
    // While the players are inside, the scene's fields are locked; sending them out has to unlock
    // them again, and both states are checked.
    EXPECT_TRUE(m.Espera(QStringLiteral("desabilitado"), QStringLiteral("FrmVTT/LayCenas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnOFF")));
    // The answer "Não" sends the players out and keeps the tokens on the board; "Sim" would be the
    // choice to delete them.
    ASSERT_TRUE(m.Responde(QStringLiteral("Deseja Apagar os Tokens?"), QStringLiteral("Não")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Os jogadores foram Expulsos")));
    EXPECT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/LayCenas")));
    cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    EXPECT_NE(cena.find("Open=False"), std::string::npos) << cena.substr(0, 300);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    // A player's copy that heard the call in time declines it.
    Copia &j = *jogador;
    // Whether the player's copy heard the call depends on timing, so two seconds without the
    // question are accepted. When it does appear it is declined, or it would stay in front of the
    // player's next test.
    if (j.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("O VTT está aberto"), 2000))
        EXPECT_TRUE(j.Responde(QStringLiteral("O VTT está aberto"), QStringLiteral("Não")));
}

// The master describes the campaign's world: a plane that brings its traits, two regions,
// the save, and the world made the campaign's; deleting it then is refused while the
// campaign uses it, and a draft world she deletes goes for good.
TEST_F(NoiteDeJogo, AMestraDefineOMundoDaCampanhaComSuasRegioes)
{
    Copia &m = *mestre;
    const std::string cripta = "FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'";
    // The end of the queries on this world. It is used to read its settings, to compare its ID
    // with the campaign's and to count whether it still exists.
    const std::string brumar = "FROM campanha.local WHERE NOME = 'Ilhas de Brumar'";
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnMundo"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMundo")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/GridLoc"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddMCC")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/EdtMunNm"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtMunNm"), QStringLiteral("Ilhas de Brumar")));
    // The astral plane brings its gravity, time and magic from the rules.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbMunPLN"), QStringLiteral("Plano Astral")));
    // The test enters none of these three values: they come from choosing the plane, and they must
    // be in the fields before the save so that they are stored with the world.
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/CmbMunGravT")), "Direcional Subjetiva");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/CmbMunTmp")), "Atemporal");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/CmbMunMAG")), "Ativada");
    // The order of the two regions matters. The archipelago is added first, as the island names it
    // as the place it belongs to, and CmbMunLocal can offer it just after it is in the list.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtMunLocNm"), QStringLiteral("Arquipélago do Norte")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbMunLocTP"), QStringLiteral("Continente")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocMun")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtMunLocNm"), QStringLiteral("Ilha da Névoa")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbMunLocTP"), QStringLiteral("Reino")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbMunLocal"), QStringLiteral("Arquipélago do Norte")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocMun")));
    const QList<QStringList> regioes = m.Linhas(QStringLiteral("FrmLocais/GridCRE"));
    // The grid must have at least one row more than the two regions added. The new region is read
    // from the last row, and mid(0, 3) compares its first three columns: name, type and the region
    // above it.
    ASSERT_GE(regioes.size(), 3);
    EXPECT_EQ(regioes.last().mid(0, 3), (QStringList{"Ilha da Névoa", "Reino", "Arquipélago do Norte"}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSalvaMUN")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Mundo Salvo com Sucesso!"), QStringLiteral("OK")));
    const std::string config = Guardado("SELECT CONFIG " + brumar);
    // The choices come back as key and value lines. QTDE=2 is the number of regions, and each has
    // a numbered line with name, type and parent divided by bars, so "2=" is the island under the
    // archipelago.
    for (const char *chave : {"Plano=Plano Astral", "Gravidade_Tipo=Direcional Subjetiva", "Magia=Ativada", "QTDE=2",
                              "2=Ilha da Névoa|Reino|Arquipélago do Norte|||"})
        EXPECT_NE(config.find(chave), std::string::npos) << chave << "\n" << config;

    // Saving a world does not make it the campaign's; this separate step does, by putting the
    // world's ID in the campaign's row and a line in its log.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMunPri")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Mundo Definido com Sucesso!"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT ID_MUN " + cripta), Guardado("SELECT ID " + brumar));
    EXPECT_NE(Guardado("SELECT TURNOS " + cripta).find("Definido Mundo Atual: Ilhas de Brumar"), std::string::npos);
    // Her campaign's world cannot go.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMunDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Não será possível o Excluir!"), QStringLiteral("OK")));
    // The refusal must also hold on the server: the world's row is still there after the dialog
    // has been answered.
    EXPECT_EQ(Guardado("SELECT COUNT(*) " + brumar), "1");

    // A draft she gives up: "Não" keeps it, "Sim" deletes it.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMunAdd")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtMunNm"), QStringLiteral("Rascunho")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSalvaMUN")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Mundo Salvo com Sucesso!"), QStringLiteral("OK")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMunDel")));
    // The question is put twice to try both answers. After "Não" the draft's row is still counted
    // once; after "Sim" it is gone, and the idle wait comes first so that the deletion has reached
    // the server.
    ASSERT_TRUE(m.Responde(QStringLiteral("Confirma Deletar Permanentemente o Mundo Atual"), QStringLiteral("Não")));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Rascunho'"), "1");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMunDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Confirma Deletar Permanentemente o Mundo Atual"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Rascunho'"), "0");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtMunNm")), "");
    // Once its world is deleted the form holds none, so the name is empty and cannot be typed into
    // until another is started or loaded. The check after it shows that the campaign's world was
    // not touched by the deletion.
    EXPECT_TRUE(m.Espera(QStringLiteral("desabilitado"), QStringLiteral("FrmLocais/EdtMunNm"), {}, kInstante));
    EXPECT_EQ(Guardado("SELECT COUNT(*) " + brumar), "1");
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The master writes a side quest for the shared library from the campaign form: its title
// cleaned as typed, its environment and levels, "Salvar", four stars and "Anotar", which
// copies it into the campaign's notes; back on the list it is there.
TEST_F(NoiteDeJogo, AMestraEscreveUmaMissaoSecundariaEAnotaNaCampanha)
{
    Copia &m = *mestre;
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnQuest"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnQuest")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmQuests/BtnAdd"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/BtnAdd")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmQuests/EdtTitulo"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmQuests/LbMissao")), "Cadastro de Missão");
    // The title is tidied on entry: the comma and the quotation marks go and the main words get
    // capitals, with the small word "na" left as it is. The later queries search by this cleaned
    // title.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuests/EdtTitulo"), QStringLiteral("o resgate, \"na\" ponte"), true));
    EXPECT_EQ(m.Le(QStringLiteral("FrmQuests/EdtTitulo")), "O Resgate na Ponte");
    // The summary, unlike the title, must keep its comma and apostrophes, both in the stored quest
    // and in the notes it is copied to.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuests/MemEdtRes"), QStringLiteral("Reféns no moinho, 'três'")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmQuests/CmbEdtAMB"), QStringLiteral("Florestas")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmQuests/CmbEdtNDi"), QStringLiteral("3")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmQuests/CmbEdtNDf"), QStringLiteral("6")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Quest Salva com Sucesso"))) << m.Erros().toStdString();
    const std::string onde = " FROM comum.sidequest WHERE TITULO = 'O Resgate na Ponte'";
    EXPECT_EQ(Guardado("SELECT COUNT(*)" + onde), "1");
    // One row shows that each field went to its own column: no world (0), levels 3 to 6, the
    // environment, and the summary unchanged.
    EXPECT_EQ(Guardado("SELECT ID_MUN || '|' || ND_DE || '|' || ND_A || '|' || AMBIENTE || '|' || RESUMO" + onde),
              "0|3|6|Florestas|Reféns no moinho, 'três'");

    // The rating is saved by the click itself, with no second press of BtnSalvar. The label
    // changing to "(1) Geral" tells that the vote has been counted, and four stars are stored as
    // 6.00.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/ImgU4")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmQuests/LbGer"), QStringLiteral("(1) Geral"), kInstante));
    EXPECT_EQ(Guardado("SELECT NOTA" + onde), "6.00");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/BtnNpcAnota")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Quest Anotada")));
    // "Anotar" writes to the campaign and not to the quest: the notes gain the title after
    // "Missão: " and the summary on the line below it.
    const std::string notas =
        Guardado("SELECT ANOTACOES FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'");
    EXPECT_NE(notas.find("<NOTAS>"), std::string::npos) << notas;
    EXPECT_NE(notas.find("Missão: O Resgate na Ponte\nReféns no moinho, 'três'"), std::string::npos) << notas;

    // Going back has to show the new quest in the list without a new search being typed, which
    // means the list is refreshed on return.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/BtnVolta")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmQuests/Grid"), QStringLiteral("O Resgate na Ponte"),
                         kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/BtnClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmQuests"), {}, kInstante));
}

// The master keeps a link for the campaign from the tracker's "Enviar Links": named,
// saved into the master's document, and sent to Kael for the program's own viewer.
TEST_F(NoiteDeJogo, AMestraGuardaUmLinkEEnviaParaKael)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    // The links page sits inside the quests form, so one left open by an earlier test has to be
    // closed before the tracker opens it anew. The board is closed as well; the tracker may stay,
    // since this test starts from it.
    for (const QString &janela : m.Janelas())
        if (janela == QLatin1String("FrmQuests") || janela == QLatin1String("FrmVTT"))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
    }
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/BtnLink"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnLink")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmQuests/PaginaLinks/GridLink"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The button starts a new link, and the name and address are typed after it, so they go to the
    // new entry and not to one picked in the list.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/BtnAddLink")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuests/PaginaLinks/EdtLink"), QStringLiteral("Mapa da Cripta")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuests/PaginaLinks/MemLink"), QStringLiteral("http://127.0.0.1:1/cripta.png")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/BtnSalvaLink")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmQuests/PaginaLinks/GridLink"),
                         QStringLiteral("Mapa da Cripta"), kInstante));
    const std::string doc = Guardado("SELECT MESTRE" + onde);
    // In the stored document the address is inside NM and the name inside LK. Code that reads this
    // list has to follow that order.
    EXPECT_NE(doc.find("<NM>http://127.0.0.1:1/cripta.png</NM><LK>Mapa da Cripta</LK>"), std::string::npos) << doc;

    // The choice of viewer comes before sending, because it travels in the command as APP.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/RbApp")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmQuests/PaginaLinks/CmbSendTo"), QStringLiteral("Kael")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/BtnSendTo")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Link enviado para Kael"))) << m.Erros().toStdString();
    // Kael's ID is needed twice in the message: as the row's addressee and as the first part of
    // the command.
    const std::string kael = Guardado("SELECT ID FROM campanha.personagem WHERE NOME = 'Kael'");
    // The link reaches a player as a row in the callback table, a command split by bars: the ID,
    // LNK, the address, APP for the program's viewer, then TIT and the title. The row is found by
    // the picture's name.
    EXPECT_EQ(Guardado("SELECT DEST || ':' || ID_DEST || ':' || REM_MESTRE || ':' || COMANDO FROM campanha.callback "
                       "WHERE COMANDO LIKE '%cripta.png%'"),
              "PDJ:" + kael + ":1:|" + kael + "|LNK|http://127.0.0.1:1/cripta.png|APP|TIT|Mapa da Cripta|");
    // Kael's copy, when its sheet listens, opens the viewer; it is closed for what follows.
    Copia &j = *jogador;
    // Kael's copy may or may not be listening at this moment, so three seconds without the viewer
    // are accepted; if it opens, closing it keeps the player's screen clear.
    if (j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmWeb"), {}, 3000))
        EXPECT_TRUE(j.Fecha(QStringLiteral("FrmWeb")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/SpeedButton1")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmQuests"), {}, kInstante));
}

// The master founds a town in her world: a new city from the city page, the population its
// type draws and the wealth it gives, a second city whose name the first holds made unique,
// saved, and that one deleted again after the question.
TEST_F(NoiteDeJogo, AMestraFundaUmaCidadeEmSeuMundo)
{
    Copia &m = *mestre;
    const std::string cripta = "FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'";
    // A subquery in brackets for the world's ID, used both to set the campaign's world and to
    // check which world the cities belong to.
    const std::string valdor = "(SELECT ID FROM campanha.local WHERE NOME = 'Terras de Valdor')";
    // This test builds on the world saved in the road test and stops at once if it is not there.
    // The count must be exactly 1 because the subquery above has to mean one world, whichever
    // world the campaign was using until now.
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Terras de Valdor'"), "1")
        << "the road chapter's world";
    // Her world is the campaign's main world (its button comes with the world's other commands).
    servidor->sql("UPDATE campanha.campanha SET ID_MUN = " + valdor + " WHERE NOME = 'A Cripta do Goblin'");
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnCidades"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The party is on the road: the city page opens with nothing loaded, and she starts a city.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCidades")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/EdtCitNm"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCitAdd")));
    // The new city takes its world from the campaign's main one without being asked, so this
    // confirms that the change made above has reached the form.
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtCitMun")), "Terras de Valdor");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtCitNm"), QStringLiteral("Porto"), true));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbCitTp"), QStringLiteral("Aldeia")));
    // The population is drawn at random within the type's range, so the test reads it and derives
    // the rest from it. The points are removed first, as toInt gives 0 for a grouped number such
    // as "1.200".
    const int populacao = m.Le(QStringLiteral("FrmLocais/EdtCitPop")).remove(QLatin1Char('.')).toInt();
    EXPECT_GE(populacao, 401);
    EXPECT_LE(populacao, 901);
    // The community table's assets: half the village's 200 gp limit times a tenth of its people.
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtCitDin")), QString::number(populacao * 10) + QStringLiteral(",00 PO"));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtCitTit"), QStringLiteral("a Salgada")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbZona"), QStringLiteral("Clima Tropical")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSalvaCit")));
    // Two dialogs follow the save, one after the other, and have to be answered in this order; the
    // reminder comes up when the first is closed.
    ASSERT_TRUE(m.Responde(QStringLiteral("Aldeia salva com sucesso para o mundo Terras de Valdor"), QStringLiteral("OK")));
    // A village needs a grocer: the master is reminded after the save, and leaves it for later.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    // The row's TIPO is "Cidade" for a village too; the kind of town goes into RESUMO with the
    // title, as "Aldeia - a Salgada". The two comparisons give 1 when the city belongs to this
    // world and to this campaign.
    EXPECT_EQ(Guardado("SELECT TIPO || '|' || RESUMO || '|' || (ID_MUN = " + valdor + ") || '|' || (ID_CMP = (SELECT ID " +
                       cripta + ")) FROM campanha.local WHERE NOME = 'Porto'"),
              "Cidade|Aldeia - a Salgada|1|1");
    const std::string config = Guardado("SELECT CONFIG FROM campanha.local WHERE NOME = 'Porto'");
    EXPECT_NE(config.find("Zona=Clima Tropical"), std::string::npos) << config;
    // The wealth is stored as the text shown in the field: 650 people give "Dinheiro=6500,00 PO",
    // with no point between the thousands.
    EXPECT_NE(config.find("Dinheiro=" + std::to_string(populacao * 10) + ",00 PO"), std::string::npos) << config;

    // A second town named like the first: the name takes its number when she leaves the field.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCitAdd")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtCitNm"), QStringLiteral("Porto"), true));
    ASSERT_TRUE(m.Responde(QStringLiteral("Já existe uma Cidade neste Mundo com Esse Nome!"), QStringLiteral("OK")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtCitNm")), "Porto_1");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSalvaCit")));
    // Just a part of the message is matched here; the kind of town, which starts it, was not
    // chosen for this second city.
    ASSERT_TRUE(m.Responde(QStringLiteral("salva com sucesso"), QStringLiteral("OK")));
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    // Both towns are counted in this world before the deletion, which gives the final check its
    // meaning: it must end with the first one alone.
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE TIPO = 'Cidade' AND ID_MUN = " + valdor), "2");
    // She thinks better of it and deletes it: asked first, and the world tab is left closed.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCitDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Confirma Deletar Permanentemente a Cidade Atual"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // This query covers the cities of all worlds. The result "Porto" shows that Porto_1 is gone,
    // that the first town was not deleted in its place, and that no other was left behind.
    EXPECT_EQ(Guardado("SELECT group_concat(NOME) FROM campanha.local WHERE TIPO = 'Cidade'"), "Porto");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtCitNm")), "");
    // The deletion clears the world's fields as well as the city's, so nothing on the form still
    // points to a loaded place.
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtMunNm")), "");
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

}  // namespace noite

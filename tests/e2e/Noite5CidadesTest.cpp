// Cities and the board's tools: a city drawn, its shops and taverns, fog, light, areas, the world map, the shop a player uses.

#include "NoiteDeJogo.h"

namespace noite {

// The master draws a whole town for her world in one press, looks it over, adds a notable
// person of her own, names it and saves it: nothing reaches the server before she does.
TEST_F(NoiteDeJogo, AMestraSorteiaUmaCidadeInteiraERevisaAntesDeSalvar)
{
    Copia &m = *mestre;
    const std::string valdor = "(SELECT ID FROM campanha.local WHERE NOME = 'Terras de Valdor')";
    const std::string cidades = "SELECT COUNT(*) FROM campanha.local WHERE TIPO = 'Cidade'";
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Terras de Valdor'"), "1")
        << "the road chapter's world";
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
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCidades")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/EdtCitNm"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCitAdd")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbCitTp"), QStringLiteral("Cidade Grande")));
    const std::string antes = Guardado(cidades);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCitSort")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado(cidades), antes) << "drawn, not saved";

    // What she reviews: the type she chose, a power and an economy, races within the whole,
    // the people in power, the world's name.
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/CmbCitTp")), "Cidade Grande");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtCitMun")), "Terras de Valdor");
    const QString poder = m.Le(QStringLiteral("FrmLocais/CmbTpPdr"));
    EXPECT_FALSE(poder.isEmpty());
    EXPECT_FALSE(m.Le(QStringLiteral("FrmLocais/CmbEco")).isEmpty());
    EXPECT_TRUE(m.Le(QStringLiteral("FrmLocais/EdtCitDin")).endsWith(QStringLiteral(" PO")));
    const QList<QStringList> racas = m.Linhas(QStringLiteral("FrmLocais/GridRacas"));
    ASSERT_FALSE(racas.isEmpty());
    double total = 0;
    for (const QStringList &r : racas)
        total += r.value(1).section(QLatin1Char('%'), 0, 0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    EXPECT_LE(total, 100.0);
    const int pessoas = int(m.Linhas(QStringLiteral("FrmLocais/GridPDM")).size());
    EXPECT_GE(pessoas, 1) << "every power of a large city names someone";

    // A tavern keeper of her own, then a name for the town, and the save.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbCargo"), QStringLiteral("Taverneiro(a)")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbRacPDM"), QStringLiteral("Halfling")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtNmPDM"), QStringLiteral("Pip Rolha")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddPDM")));
    // The grid is read once the copy shows her row, not straight after the click.
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmLocais/GridPDM"), QStringLiteral("Pip Rolha")));
    EXPECT_EQ(m.Linhas(QStringLiteral("FrmLocais/GridPDM")).size(), pessoas + 1);
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtCitNm"), QStringLiteral("Vila do Sorteio"), true));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSalvaCit")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Cidade Grande salva com sucesso para o mundo Terras de Valdor"),
                           QStringLiteral("OK")));
    // A large town with no shop yet: all eleven kinds, the first to create a tailor.
    ASSERT_TRUE(m.Responde(QStringLiteral("a seguir: Alfaiataria, Armoaria, Empório, Estábulo, Estalagem, Loja de "
                                          "Componentes, Loja de Itens Mágicos, Loja de Alquimicos, Mercearia, Taverna e "
                                          "Casa de Câmbio"),
                           QStringLiteral("Não")));
    const std::string config = Guardado("SELECT CONFIG FROM campanha.local WHERE NOME = 'Vila do Sorteio'");
    for (const std::string &chave : {std::string("Tipo=Cidade Grande"), "Poder=" + poder.toStdString(),
                                     std::string("Taverneiro(a)|Halfling|Pip Rolha|"), "QTDE=" + std::to_string(pessoas + 1)})
        EXPECT_NE(config.find(chave), std::string::npos) << chave << "\n" << config;
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// Her town gets an inn: a new shop from the search page's button starts as a tavern with the
// town's numbers; she makes it an inn of good quality with a keeper, saves it, and then
// deletes it after its question.
TEST_F(NoiteDeJogo, AMestraAbreUmaEstalagemNaCidade)
{
    Copia &m = *mestre;
    const std::string porto = "(SELECT ID FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade')";
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade'"), "1")
        << "the city chapter's town";
    // The party has reached the town.
    servidor->sql("UPDATE campanha.campanha SET ID_CIT = " + porto + " WHERE NOME = 'A Cripta do Goblin'");
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnLocais"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // Her village still lacks its grocer: the reminder comes with the town's load, and she leaves it for later.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    // The shops search of the town; its page offers a new shop.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/GridLoc"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddMCC")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/CmbLocTP"), {}, kInstante));
    // A tavern in a village: its limit, its range and the village's price.
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/CmbLocTP")), "Taverna");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtLimite")), "200,00");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtDiv1")), "1");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtDiv2")), "4");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/CmbPct")), "112%");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbLocTP"), QStringLiteral("Estalagem")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtDiv2")), "1");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtLocNm"), QStringLiteral("Caneca, Cheia")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtLocNmPDM"), QStringLiteral("Bento")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddPDM")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/RbBom")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocSalvar")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Local Salvo com Sucesso para a Aldeia Porto"), QStringLiteral("OK")));
    // A village needs a grocer: the master is reminded, and leaves it for later.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtLocNm")), "Caneca Cheia");
    EXPECT_EQ(Guardado("SELECT TIPO || '|' || NOME || '|' || RESUMO || '|' || (ID_CIT = " + porto +
                       ") FROM campanha.local WHERE TIPO = 'Estalagem'"),
              "Estalagem|Caneca Cheia|Estalagem Boa  Preço 112%|1");
    const std::string config = Guardado("SELECT CONFIG FROM campanha.local WHERE TIPO = 'Estalagem'");
    EXPECT_NE(config.find("1=Dono|Anão|Bento|M"), std::string::npos) << config;
    EXPECT_NE(config.find("Qualidade=Boa"), std::string::npos) << config;

    // She closes it down: asked first, and the tab is a new inn again.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Confirma Deletar este Comércio?"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE TIPO = 'Estalagem'"), "0");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtLocNm")), "");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/CmbLocTP")), "Estalagem");
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The master hides part of the scene under fog: the fog editor, "Adicionar" and a press on
// the board, the area turned by typing 725 (kept as 5), and the save: she is told how the
// fog works and the server holds the area with its own group and automatic hiding.
TEST_F(NoiteDeJogo, AMestraCobreUmaParteDaCenaComNevoa)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop02")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/PENP/LbTit"), QStringLiteral("Névoa de Batalha")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnAdd")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PENP")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/VistaVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmVTT/PENP/GridNevoas"), QStringLiteral("1")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtRot"), QStringLiteral("725"), true));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/PENP/EdtRot"), QStringLiteral("5")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnSalvar")));
    // Closed, the explanation; open, the word that the players got it.
    ASSERT_TRUE(Ciente(m, QStringLiteral("As Névoas foram")));
    const std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    const std::regex area("\\[FogCena1\\]\\r?\\nQTD=1\\r?\\n0=0\\|1,00\\|1,00\\|\\d+,\\d\\d\\|\\d+,\\d\\d\\|5\\|0\\|1\\|1\\|0\\|");
    EXPECT_TRUE(std::regex_search(cena, area)) << cena.substr(0, 900);
    EXPECT_EQ(cena.find("[FOpenCena1]"), std::string::npos);

    FechaEditorETabuleiro(m);
}

// The master writes the name of a room on the scene and lays a spell's line to show the
// table: the text's row is on the server under the scene's texts; the template's panel
// names its size by the shape chosen and closes keeping nothing open.
TEST_F(NoiteDeJogo, AMestraEscreveNaCenaEMostraUmaAreaDeMagia)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));

    // "Textos na Cena", a press on the board, the words, saved.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop12")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/VistaVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PTextos")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PTextos/EdtTexto"), QStringLiteral("Cripta do Goblin")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PTextos/CmbTxtSz"), QStringLiteral("40")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PTextos/BtnTxtSalv")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PTextos")));
    const std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    EXPECT_NE(cena.find("|40|0|0|0|255|0|Cripta do Goblin|"), std::string::npos) << cena.substr(0, 800);
    EXPECT_TRUE(std::regex_search(cena, std::regex("\\[Textos\\w+\\][^\\[]*QTD=1"))) << cena.substr(0, 800);

    // The spells' areas: a line measures its length, a circle its radius.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop22")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PAreas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PAreas/ImgLin")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/PAreas/LbTam")), "Tamanho em metros");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PAreas/ImgCir")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/PAreas/LbTam")), "Tamanho Raio em Mt");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PAreas/BtnAreaAplica")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PAreas/BtnAreaOculta")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PAreas/BtnAreaClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PAreas")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// The master follows the dice from the board: "Logs das Rolagens" docks the campaign's
// log at the board's top right, showing what the server holds; she widens the panel,
// switches to the font strip and a larger size, reloads, and hides it again. "Sinalizar à
// Todos" is refused while the scene is closed to the players.
TEST_F(NoiteDeJogo, AMestraAcompanhaAsRolagensPeloTabuleiro)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));

    // The log as the server holds it: a plain line of it reads the same in the panel.
    if (m.Descreve(QStringLiteral("FrmVTT/PLog")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop09")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop09")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PLog")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PCtrl")));
    const QString guardado = QString::fromStdString(Guardado("SELECT substr(ifnull(TURNOS, ''), 1, 10000)" + onde));
    QString linha;
    for (const QString &l : guardado.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        if (!l.contains(QLatin1Char('<')) && l.trimmed().size() > 10) {
            linha = l.trimmed();
            break;
        }
    ASSERT_FALSE(linha.isEmpty()) << guardado.left(300).toStdString();
    EXPECT_TRUE(m.Le(QStringLiteral("FrmVTT/MemLog")).contains(linha)) << linha.toStdString();
    const QJsonArray antes = m.Descreve(QStringLiteral("FrmVTT/PLog")).value("geometria").toArray();

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnLogQ")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PlogSet")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnLogPnLf")));
    const QJsonArray depois = m.Descreve(QStringLiteral("FrmVTT/PLog")).value("geometria").toArray();
    EXPECT_EQ(depois.at(2).toInt(), antes.at(2).toInt() + 40);
    // Grown to the left: the right edge stays where it was.
    EXPECT_EQ(depois.at(0).toInt() + depois.at(2).toInt(), antes.at(0).toInt() + antes.at(2).toInt());
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnLogF")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PLogFnt")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PlogSet")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/CmbLogFntSz"), QStringLiteral("18")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnLogRef")));
    EXPECT_TRUE(m.Le(QStringLiteral("FrmVTT/MemLog")).contains(linha));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop09")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PLog")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PLogFnt")));

    // The scene was sent out before: signalling waits for it.
    ASSERT_EQ(Guardado("SELECT ifnull(VTT, '')" + onde).find("Open=True"), std::string::npos);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop08")));
    EXPECT_TRUE(Ciente(m, QStringLiteral("Apenas para o Cenário Ativo")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// The master opens her world's map from the places form: it opens in stages behind its wait
// panel; from the settings she gives the map its size and divisions and saves them into the
// world; then she looks for her town typed without its capital, and the map goes to 100 %
// and points at it.
TEST_F(NoiteDeJogo, AMestraConfiguraOMapaDoMundoEProcuraSuaCidade)
{
    Copia &m = *mestre;
    const std::string valdor = "FROM campanha.local WHERE NOME = 'Terras de Valdor'";
    ASSERT_EQ(Guardado("SELECT COUNT(*) " + valdor), "1") << "the road chapter's world";
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Porto'"), "1") << "the city chapter's town";
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnMapa"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The party's village still lacks its grocer: reminded at its load.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMapa")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/CmbZoom"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMapa/PAguarde")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMapa/CmbZoom")), "50");

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/pConfig"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMapa/EdtLong")), "360");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMapa/EdtHeigth"), QStringLiteral("900"), true));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMapa/EdtWidth"), QStringLiteral("1800"), true));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMapa/EdtPara"), QStringLiteral("40")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnSalvar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmMapa/LbSalvo"), QStringLiteral("Configurações salvas."),
                         kInstante));
    const std::string config = Guardado("SELECT CONFIG " + valdor);
    for (const char *chave : {"Heigth=900", "Width=1800", "Paralelos=40", "Longitudes=360", "Latitudes=180",
                              "-=---------------------", "Tipo=Mundo"})
        EXPECT_NE(config.find(chave), std::string::npos) << chave << "\n" << config;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnFecha")));

    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMapa/EdtLoc"), QStringLiteral("porto"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmMapa/CmbZoom"), QStringLiteral("100"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMapa/GridBusca")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmMapa")));
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The inn stocks itself: in her town she starts a good inn, lets the stock be drawn, which
// brings the lodging of its quality, names it and saves it; then she closes it down again.
TEST_F(NoiteDeJogo, AMestraSorteiaOEstoqueDaEstalagem)
{
    Copia &m = *mestre;
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade'"), "1")
        << "the city chapter's town";
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnLocais"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The party's village still lacks its grocer: reminded at its load.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/GridLoc"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddMCC")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/CmbLocTP"), {}, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbLocTP"), QStringLiteral("Estalagem")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/RbBom")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSorITM")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtLocNm"), QStringLiteral("Pouso Sorteado")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtLocNmPDM"), QStringLiteral("Bento")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddPDM")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocSalvar")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Local Salvo com Sucesso para a Aldeia Porto"), QStringLiteral("OK")));
    // A village needs a grocer: the master is reminded, and leaves it for later.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    // A village: the good lodging alone, at the village's price.
    const std::string config = Guardado("SELECT CONFIG FROM campanha.local WHERE NOME = 'Pouso Sorteado'");
    EXPECT_NE(config.find("1=Acomodação em Alojamento Boa|9999|1007|2,24|2,00|Serviço||"), std::string::npos)
        << config;
    EXPECT_EQ(config.find("2="), std::string::npos) << "one row only: " << config;

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Confirma Deletar este Comércio?"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Pouso Sorteado'"), "0");
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The master measures a road on her world's map: the ruler asks her to draw the way, she
// strokes half the map's width across the picture and the map tells the distance by the
// world's scale (40 km a division over 360) and the travel times; the tools come back and
// nothing of the world is written.
TEST_F(NoiteDeJogo, AMestraMedeUmCaminhoNoMapaDoMundo)
{
    Copia &m = *mestre;
    const std::string valdor = "FROM campanha.local WHERE NOME = 'Terras de Valdor'";
    ASSERT_NE(Guardado("SELECT CONFIG " + valdor).find("Paralelos=40"), std::string::npos) << "the map chapter's scale";
    const std::string antes = Guardado("SELECT CONFIG " + valdor);
    const std::string lugares = Guardado("SELECT COUNT(*) FROM campanha.local");
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnMapa"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The party's village still lacks its grocer: reminded at its load.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMapa")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/CmbZoom"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMapa/PAguarde")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMapa/CmbZoom")), "50");

    // At 50 % the 1800-pixel map is 900 wide from the window's left edge.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnDist")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Risque o caminho no mapa"), QStringLiteral("OK")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMapa/RndPesquisa")));
    ASSERT_TRUE(m.Arrasta(QStringLiteral("FrmMapa/Vista"), {{500, 300}, {650, 300}, {800, 300}, {950, 300}}));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMapa/WBLocais"),
                         QStringLiteral("Distância estimada: 7200,00 Km"), kInstante))
        << m.Le(QStringLiteral("FrmMapa/WBLocais")).toStdString();
    const QString pagina = m.Le(QStringLiteral("FrmMapa/WBLocais"));
    EXPECT_TRUE(pagina.contains(QStringLiteral("A Pé (6m/Rod) (3,6 km/h): 2000,00 h 250,00 dias"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("Navio (a vela) (3 km/h): 2400,00 h 100,00 dias")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Marcha Forçada:")));
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/RndPesquisa"), {}, kInstante));
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/BtnClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    EXPECT_EQ(Guardado("SELECT CONFIG " + valdor), antes) << "measuring writes nothing";
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local"), lugares);
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmMapa")));
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The party moves on to the large town she drew; there she has a whole tavern made with one
// button: keepers of the town's races, a name and a stock, the good lodging and meal of its
// quality with the ready meals and drinks of the rules catalogue. She saves it, and the
// server holds the keepers and that stock; then she closes it down and the party goes back.
TEST_F(NoiteDeJogo, AMestraGeraUmaTavernaInteiraNaCidadeSorteada)
{
    Copia &m = *mestre;
    const auto naCidade = [](const std::string &nome) {
        servidor->sql("UPDATE campanha.campanha SET ID_CIT = (SELECT ID FROM campanha.local WHERE NOME = '" + nome +
                      "' AND TIPO = 'Cidade') WHERE NOME = 'A Cripta do Goblin'");
    };
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Vila do Sorteio' AND TIPO = 'Cidade'"), "1")
        << "the drawn city's chapter's town";
    naCidade("Vila do Sorteio");
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnLocais"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The large town has no shop yet: reminded of all it lacks at its load.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Alfaiataria"), QStringLiteral("Não")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/GridLoc"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddMCC")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/CmbLocTP"), {}, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbLocTP"), QStringLiteral("Taverna com Estalagem")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/RbBom")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocSort")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmLocais/GridItens"),
                         QStringLiteral("Acomodação em Alojamento Boa"), kInstante));
    EXPECT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmLocais/GridItens"),
                         QStringLiteral("Refeição Boa"), kInstante));
    // The seven posts of a good tavern in a large town, each drawn a name; two drawn alike are
    // one person, the later post taking the row, so the keeper may have become another post. The
    // last post is always there.
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmLocais/GridLocPDM"),
                         QStringLiteral("Meretriz ou Cortesã"), kInstante));
    QStringList cargos;
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmLocais/GridLocPDM")).mid(1)) // under the title row
        cargos << l.value(0);
    EXPECT_TRUE(cargos.contains(QStringLiteral("Taverneiro(a)")) || cargos.size() < 7) << cargos.join('/').toStdString();
    EXPECT_LE(cargos.size(), 7) << cargos.join('/').toStdString();
    const QString nome = m.Le(QStringLiteral("FrmLocais/EdtLocNm"));
    ASSERT_FALSE(nome.isEmpty()) << "a drawn name";
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocSalvar")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Local Salvo com Sucesso para a Cidade Grande Vila do Sorteio"), QStringLiteral("OK")));
    // A large town still lacks most of its shops: the master is reminded, and leaves them for later.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Alfaiataria"), QStringLiteral("Não")));

    const std::string onde = " FROM campanha.local WHERE TIPO = 'Taverna com Estalagem'";
    EXPECT_EQ(Guardado("SELECT NOME" + onde), nome.toStdString());
    const std::string config = Guardado("SELECT CONFIG" + onde);
    // The keepers: the town's races, never an empty one.
    EXPECT_NE(config.find("=Meretriz ou Cortesã|"), std::string::npos) << config;
    if (cargos.size() == 7)
        EXPECT_NE(config.find("=Taverneiro(a)|"), std::string::npos) << config;
    EXPECT_EQ(config.find("=Atendente||"), std::string::npos) << config;
    EXPECT_NE(config.find("|1007|"), std::string::npos) << "the good lodging: " << config;
    EXPECT_NE(config.find("|2946|"), std::string::npos) << "the good meal: " << config;
    // At least one ready meal and one drink of the catalogue (bread, cheese, meat or a feast;
    // ale or wine).
    EXPECT_TRUE(std::regex_search(config, std::regex("\\|(248|249|250|252)\\|"))) << config;
    EXPECT_TRUE(std::regex_search(config, std::regex("\\|(246|247|253|254)\\|"))) << config;

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Confirma Deletar este Comércio?"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT COUNT(*)" + onde), "0");
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
    naCidade("Porto");
}

// The master says where the party is from her world's map: she presses her town's pin, reads
// its card and makes it the campaign's current city, which also puts the party's marker on it;
// then, in edit mode, she marks the party a little south of the town and says it is on the road.
TEST_F(NoiteDeJogo, AMestraDefineACidadeAtualEAPosicaoDoGrupoNoMapa)
{
    Copia &m = *mestre;
    const std::string valdor = "(SELECT ID FROM campanha.local WHERE NOME = 'Terras de Valdor')";
    const std::string porto = "(SELECT ID FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade')";
    const std::string cripta = "FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'";
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade'"), "1")
        << "the city chapter's town";
    ASSERT_NE(Guardado("SELECT CONFIG FROM campanha.local WHERE NOME = 'Terras de Valdor'").find("Width=1800"),
              std::string::npos)
        << "the map chapter's size";
    // The town sits in the middle of the world, where the search centres the map on it.
    servidor->sql("UPDATE campanha.local SET LONGITUDE = 180, LATITUDE = 90 WHERE ID = " + porto);
    servidor->sql("UPDATE campanha.campanha SET ID_CIT = NULL WHERE NOME = 'A Cripta do Goblin'");
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnMapa"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMapa")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/CmbZoom"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMapa/PAguarde")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMapa/EdtLoc"), QStringLiteral("porto"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmMapa/CmbZoom"), QStringLiteral("100"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMapa/PAguarde")));

    // A press on the town's pin, just above its foot, opens its card (in edit mode her own town's pin would be
    // dragged instead).
    ASSERT_TRUE(m.ClicaEm(QStringLiteral("FrmMapa/Vista"), QPoint(0, -15)));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMapa/WBLocais"), QStringLiteral("Porto"), kInstante));
    EXPECT_EQ(Guardado("SELECT CAST(ROUND(LONGITUDE) AS INTEGER) FROM campanha.local WHERE ID = " + porto), "180")
        << "a press is no drag";
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnDefCit")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Cidade definida com Atual!"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT ID_CIT " + cripta), Guardado("SELECT " + porto));
    EXPECT_EQ(Guardado("SELECT ID_MUN " + cripta), Guardado("SELECT " + valdor));
    std::string mestreDoc = Guardado("SELECT MESTRE " + cripta);
    for (const std::string &k : {"ID_MUN=" + Guardado("SELECT " + valdor), std::string("LONGITUDE=180"),
                                 std::string("<CIT>Porto</CIT><NEW>S</NEW>")})
        EXPECT_NE(mestreDoc.find(k), std::string::npos) << k << "\n" << mestreDoc;

    // Edit mode from her settings: the bar shows its tools.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/ChkEdicao"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/ChkEdicao")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnFecha")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/BtnGrupo"), {}, kInstante));

    // The party a little south of the town, on the road.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnGrupo")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMapa/RndPesquisa"), {}, kInstante));
    ASSERT_TRUE(m.ClicaEm(QStringLiteral("FrmMapa/Vista"), QPoint(0, 40)));
    ASSERT_TRUE(m.Responde(QStringLiteral("Deseja definir que o Grupo esta em viagem"), QStringLiteral("Estrada")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Definido com Personagens Viajando em estradas!"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT ID_CIT " + cripta), "16");
    mestreDoc = Guardado("SELECT MESTRE " + cripta);
    const std::size_t lat = mestreDoc.find("LATITUDE=");
    ASSERT_NE(lat, std::string::npos) << mestreDoc;
    const double latitude = QString::fromStdString(mestreDoc.substr(lat + 9, 6)).section(QLatin1Char('\n'), 0, 0)
                                .replace(QLatin1Char(','), QLatin1Char('.'))
                                .toDouble();
    EXPECT_GT(latitude, 95) << mestreDoc;
    EXPECT_LT(latitude, 100) << mestreDoc;
    EXPECT_NE(mestreDoc.find("<CIT>Porto</CIT>"), std::string::npos) << "the road keeps the record: " << mestreDoc;
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmMapa")));
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The master shares the night's map with the community: saving the second slot, the board
// offers the library; she names the scene and picks its kind. Saving the slot again keeps
// her entry in step. She finds it in the library by name, sees herself as its sharer, and
// loads it into the slot, which takes the entry's settings.
TEST_F(NoiteDeJogo, AMestraCompartilhaACenaEAUsaDaBiblioteca)
{
    Copia &m = *mestre;
    LojaMapaNoite loja;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));
    if (!m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop01")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/LayCenas")));
    // The second slot is still empty: the board says so as it loads it.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/RBMap2")));
    EXPECT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }));
    if (m.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("Defina um link"), 2000))
        ASSERT_TRUE(Ciente(m, QStringLiteral("Defina um link")));
    if (!m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop01")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/EdtImg"), loja.url(), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/EdtWidth"), QStringLiteral("1400"), kInstante))
        << m.Le(QStringLiteral("FrmVTT/EdtWidth")).toStdString();
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/EdtGrade"), QStringLiteral("70")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnSalva")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Cena2 salvo com Sucesso!")));

    // The offer, named after the picture's file.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PCompartilha"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/EdtCompNm")), "mapa");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/EdtCompNm"), QStringLiteral("mapa da noite, 2")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/EdtCompNm")), "mapa da noite 2");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/MemCompDesc"), QStringLiteral("Um pátio de pedra na floresta")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/LbTamDesc")), "Descrição do Cenário (29/250)");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/CmbCompTp"), QStringLiteral("Florestas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCompartilha")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Cenário Compartilhado com Sucesso")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PCompartilha"), {}, kInstante));
    const std::string entrada = " FROM comum.cenas WHERE NOME = 'Mapa da Noite 00'";
    EXPECT_EQ(Guardado("SELECT ID_USU || '|' || TIPO || '|' || WDT || '|' || HGT || '|' || GRD || '|' || DESCRICAO || '|' || LINK" +
                       entrada),
              IdDe(kMestre) + "|Florestas|1400|700|70|Um pátio de pedra na floresta|" + loja.url().toStdString());
    EXPECT_NE(Guardado("SELECT INI" + entrada).find("Grade=70"), std::string::npos);

    // Saved again with a finer grid: her entry's scene follows, and no new offer comes.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/EdtGrade"), QStringLiteral("35")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnSalva")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Cena2 salvo com Sucesso!")));
    EXPECT_TRUE(AteQue(m, [&] { return Guardado("SELECT INI" + entrada).find("Grade=35") != std::string::npos; }));
    EXPECT_FALSE(m.Descreve(QStringLiteral("FrmVTT/PCompartilha")).value("visivel").toBool());

    // The library: her entry by its name, her name as its sharer, and hers to edit.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnBusca")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCenas"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCenas/EdtBusca"), QStringLiteral("noite"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmCenas/GrdBsc"), QStringLiteral("Mapa da Noite 00")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCenas/GrdBsc"), QStringLiteral("Mapa da Noite 00")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmCenas/EdtBscNm"), QStringLiteral("Mapa da Noite 00")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCenas/LbBscUSU")), kMestre.nome);
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCenas/BtnEdit")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCenas/BtnBscOK")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Cena2 salvo com Sucesso!")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmCenas"), {}, kInstante));
    EXPECT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        << m.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    // The slot holds the entry's scene: the columns' grid, then its document's finer one.
    const std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    const auto secao = cena.find("[Cena2]");
    ASSERT_NE(secao, std::string::npos) << cena.substr(0, 600);
    const std::string slot = cena.substr(secao, cena.find("\n[", secao + 1) - secao);
    EXPECT_NE(slot.find("Grade=35"), std::string::npos) << slot << "\nINI:\n" << Guardado("SELECT INI" + entrada);
    EXPECT_NE(Guardado("SELECT INI" + entrada).find("Grade=35"), std::string::npos) << "the load rewrote the entry";
    EXPECT_NE(slot.find("link=" + loja.url().toStdString()), std::string::npos) << slot;
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    // Back to the party's scene in the first slot, for the chapters after.
    if (!m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop01")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/RbMap1")));
    EXPECT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }));
    EXPECT_TRUE(AteQue(m, [&] { return Guardado("SELECT ifnull(VTT, '')" + onde).find("Cena=Cena1") != std::string::npos; }))
        << "the first slot is the scene again";
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// The master hides a trap in the scene: "Eventos" opens the events editor, a press on the
// board adds the area, she makes it a trap with its search and disarm DCs, its damage and
// its save, switched off after the first player, and saves; the server holds the row with
// its name and kind data, and the editor shows the chosen row's boxes again.
TEST_F(NoiteDeJogo, AMestraEscondeUmaArmadilhaNaCena)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop03")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/PENP/LbTit"), QStringLiteral("Eventos")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnAdd")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PENP")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/VistaVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmVTT/PENP/GridEventos"), QStringLiteral("Ativo")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PENP/CmbEvenTp"), QStringLiteral("Armadilha")));
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP/LayDano")));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/PENP/LbCD1"), QStringLiteral("CD Procurar:")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtCD01"), QStringLiteral("15")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtCD02"), QStringLiteral("20")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtDnQ"), QStringLiteral("2")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PENP/CmbTst"), QStringLiteral("REF")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtCD"), QStringLiteral("14")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PENP/CmbEFT"), QStringLiteral("Reduz")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PENP/CbmEvenDes"), QStringLiteral("O Primeiro Jogador")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnSalvar")));
    // Closed, the word that they were saved; open, that the players got them.
    ASSERT_TRUE(Ciente(m, QStringLiteral("ventos foram")));
    EXPECT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmVTT/PENP/GridEventos"), QStringLiteral("Armadilha (1)")));
    const std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    const std::regex armadilha("\\[EvenCena1\\]\\r?\\nQTD=1\\r?\\n0=Ativo\\|Armadilha \\(1\\) \\|1,00\\|1,00\\|\\d+,\\d\\d\\|"
                               "\\d+,\\d\\d\\|1\\|1\\|1\\|\\|0\\|Nenhum\\|1\\|0\\|15;20;2;D6;0;REF;14;Reduz;\\|\\|0\\|1\\|");
    EXPECT_TRUE(std::regex_search(cena, armadilha)) << cena.substr(0, 1200);
    // A rehearsal: she takes the trap away again, and the scene is stored without it.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PENP/GridEventos"), QStringLiteral("Armadilha (1)")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnDel")));
    if (m.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("ventos foram"), 2000))
        ASSERT_TRUE(Ciente(m, QStringLiteral("ventos foram")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("ventos foram")));
    EXPECT_TRUE(AteQue(m, [&] { return Guardado("SELECT ifnull(VTT, '')" + onde).find("15;20;2;D6;0;REF;14;Reduz;") == std::string::npos; }))
        << "the trap stays stored";

    FechaEditorETabuleiro(m);
}

// The town's shops as the master and the players see them: the master finds the inn by a
// word of its stock, hides it from the players with the switch (the server keeps the list
// in numeric order and the hidden shop's row), reads its page and comes back to the search.
TEST_F(NoiteDeJogo, AMestraEscondeUmaLojaDosJogadores)
{
    Copia &m = *mestre;
    const std::string porto = "(SELECT ID FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade')";
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade'"), "1")
        << "the city chapter's town";
    servidor->sql("UPDATE campanha.campanha SET ID_CIT = " + porto + " WHERE NOME = 'A Cripta do Goblin'");
    // An inn the master set up before the session, with a rope in stock.
    servidor->sql("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM, CONFIG) SELECT ID, ID_USU, " +
                  porto + ", 'Estalagem', 'Pouso do Rio', 0, '[Geral]\nTipo=Estalagem\n[Itens]\nQTDE=1\n"
                  "1=Corda de Seda|2|1|10,00|10,00|Equipamento||\n' FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'");
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnLocais"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // An inn is there, but the village still lacks its grocer: reminded at its load.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/ChkVerCom"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/LbLoc")), "Localizar: Comércio");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtContendo"), QStringLiteral("Seda"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Pouso do Rio"),
                         kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Pouso do Rio")));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmLocais/MemDesc"), QStringLiteral("Resumo:"),
                         kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/ChkVerCom")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmLocais/LbProibe"),
                         QStringLiteral("Oculto dos jogadores."), 5000));
    const std::string id = Guardado("SELECT ID FROM campanha.local WHERE NOME = 'Pouso do Rio'");
    EXPECT_NE(Guardado("SELECT CONFIGS FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'").find("Proibidos=" + id),
              std::string::npos);
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.comercios_ocultos WHERE ID_LOC = " + id), "1");
    // Its page, and back to the search.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnWeb")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmLocais/LbNmWeb"),
                         QStringLiteral("Estalagem: Pouso do Rio"), kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnWebRetun")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/GridLoc"), {}, kInstante));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
    // The inn leaves the town again for the chapters after.
    servidor->sql("DELETE FROM campanha.comercios_ocultos WHERE ID_LOC = " + id);
    servidor->sql("DELETE FROM campanha.local WHERE ID = " + id);
}

// The master moves a light she has just placed: "Novo Ponto de Luz" and a click on the map
// put it under the pointer; she drags its marker two squares right and two down and the
// lights panel's row follows it; "Salvar" stores the light at its new square.
TEST_F(NoiteDeJogo, AMestraArrastaUmPontoDeLuzPeloTabuleiro)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));
    // A square on the screen is the scene's grid at 100 %.
    ASSERT_EQ(m.Le(QStringLiteral("FrmVTT/BoxZoom")), QStringLiteral("100%"));
    std::smatch g;
    const std::string antes = Guardado("SELECT ifnull(VTT, '')" + onde);
    ASSERT_TRUE(std::regex_search(antes, g, std::regex("\\[Cena1\\][^\\[]*?\\nGrade=(\\d+)"))) << antes.substr(0, 600);
    const int grade = std::stoi(g[1]);
    ASSERT_GT(grade, 0);

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop14")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/Pluz")));
    const auto linhas = [&] { return m.Linhas(QStringLiteral("FrmVTT/Pluz/GridLuzes")); };
    const qsizetype n = linhas().size();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/Pluz/BtnLuzAdd")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/Pluz")));
    // A click away from the middle, where the other chapters left their pieces.
    const QPoint aqui(-210, -140);
    ASSERT_TRUE(m.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), aqui, aqui, 1));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/Pluz")));
    ASSERT_TRUE(AteQue(m, [&] { return linhas().size() == n + 1; })) << linhas().size();
    const QStringList nova = linhas().value(int(n));
    const QString chave = nova.value(0);
    const int x = nova.value(6).toInt(), y = nova.value(7).toInt();
    ASSERT_TRUE(chave.startsWith(QStringLiteral("LUZ_"))) << nova.join(QLatin1Char('|')).toStdString();

    ASSERT_TRUE(m.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), aqui, aqui + QPoint(2 * grade, 2 * grade), 10));
    EXPECT_TRUE(AteQue(m, [&] {
        const QStringList l = linhas().value(int(n));
        return l.value(6).toInt() == x + 2 && l.value(7).toInt() == y + 2;
    })) << linhas().value(int(n)).join(QLatin1Char('|')).toStdString() << " from " << x << "," << y;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/Pluz/BtnLuzSalv")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/Pluz")));
    const std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    const std::string k = chave.toStdString();
    const std::regex luz("<" + k + ">\\d+\\|\\d*\\|" + std::to_string(x + 2) + "\\|" + std::to_string(y + 2) + "\\|</" + k + ">");
    EXPECT_TRUE(std::regex_search(cena, luz)) << k << " at " << x + 2 << "," << y + 2 << "\n" << cena;
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// The master moves the fog she laid over the crypt: with the fog editor open she drags the
// area two squares right and one down; the area follows the pointer and "Salvar" stores it
// where she left it.
TEST_F(NoiteDeJogo, AMestraArrastaANevoaEAGuardaOndeDeixou)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));
    ASSERT_EQ(m.Le(QStringLiteral("FrmVTT/BoxZoom")), QStringLiteral("100%"));
    std::smatch g;
    const std::string antes = Guardado("SELECT ifnull(VTT, '')" + onde);
    ASSERT_TRUE(std::regex_search(antes, g, std::regex("\\[Cena1\\][^\\[]*?\\nGrade=(\\d+)"))) << antes.substr(0, 600);
    const int grade = std::stoi(g[1]);

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop02")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    const auto numero = [](const QString &t) { return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    ASSERT_TRUE(AteQue(m, [&] { return !m.Linhas(QStringLiteral("FrmVTT/PENP/GridNevoas")).isEmpty(); }));
    const QStringList linha = m.Linhas(QStringLiteral("FrmVTT/PENP/GridNevoas")).value(0);
    const QPointF inicio(numero(linha.value(3)), numero(linha.value(4)));
    // Where the area is drawn, from the view's middle.
    const auto meio = [&] {
        const QJsonObject v = m.Descreve(QStringLiteral("FrmVTT/VistaVTT"));
        const QJsonArray p = v.value("lugares").toObject().value(QStringLiteral("Nev0")).toArray();
        const QJsonArray geo = v.value("geometria").toArray();
        return QPoint(p.at(0).toInt() - (geo.at(2).toInt() - 1) / 2, p.at(1).toInt() - (geo.at(3).toInt() - 1) / 2);
    };
    const QPoint de = meio(), ate = de + QPoint(2 * grade, grade);
    ASSERT_TRUE(m.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), de, ate, 10));
    EXPECT_TRUE(AteQue(m, [&] { return (meio() - ate).manhattanLength() <= 12; }))
        << meio().x() << "," << meio().y() << " for " << ate.x() << "," << ate.y();

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("As Névoas foram")));
    const std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    const std::regex guardada("\\[FogCena1\\]\\r?\\nQTD=1\\r?\\n0=[^|]*\\|[^|]*\\|[^|]*\\|([\\d,]+)\\|([\\d,]+)\\|");
    std::smatch f;
    ASSERT_TRUE(std::regex_search(cena, f, guardada)) << cena.substr(0, 900);
    const QPointF fim(numero(QString::fromStdString(f[1])), numero(QString::fromStdString(f[2])));
    EXPECT_NEAR(fim.x(), inicio.x() + 2, 0.1) << f[0];
    EXPECT_NEAR(fim.y(), inicio.y() + 1, 0.1) << f[0];
    FechaEditorETabuleiro(m);
}

// The campaign trades only in its cities' shops now. From Kael's items the player goes to
// buy in the town: he opens the harbour's emporium, buys one covered lantern and reads that
// it was added; the ledger holds it at the stored price and the shop's percentage, and the
// shop one lantern fewer. Then he sells his flint: the shop search lists the shops that buy
// equipment, he picks the emporium and the sale is done at the campaign's percentage, the
// flint joining the stock. Afterwards the rule and the shop go back to what they were.
TEST_F(NoiteDeJogo, UmJogadorCompraEVendeNaLojaDaCidade)
{
    Copia &j = *jogador;
    const std::string cripta = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    const std::string porto = "(SELECT ID FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade')";
    const std::string kael = "(SELECT ID FROM campanha.personagem WHERE NOME = 'Kael')";
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade'"), "1")
        << "the city chapter's town";
    ASSERT_NE(Guardado("SELECT COUNT(*) FROM campanha.itens WHERE ITEM = 'Pederneira' AND ORIGEM = 'C' AND ID_PER = " + kael),
              "0")
        << "the flint of Kael's kit";
    const auto dinheiro = [&] {
        return Guardado("SELECT printf('%.2f', COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN -VALOR END), 0))"
                        " FROM campanha.itens WHERE ID_PER = " + kael);
    };
    const auto mostra = [&] {
        return j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/LbPO"),
                        QString::fromStdString(dinheiro()).replace(QLatin1Char('.'), QLatin1Char(',')), kInstante);
    };
    // A key of the settings' [Config] set to a value, or taken out for none.
    const auto regra = [](std::string doc, const std::string &chave, const std::string &valor) {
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
    };
    const auto valorDe = [](const std::string &doc, const std::string &chave) {
        std::smatch m;
        return std::regex_search(doc, m, std::regex("(^|\\n)" + chave + "=([^\\r\\n]*)")) ? m[2].str() : std::string();
    };
    const auto grava = [&](const std::string &doc) {
        servidor->sql("UPDATE campanha.campanha SET CONFIGS = '" +
                      std::regex_replace(doc, std::regex("'"), "''") + "' WHERE NOME = '" + kCampanha.toStdString() + "'");
    };
    const std::string antes = Guardado("SELECT CONFIGS" + cripta);
    const std::string compraAntes = valorDe(antes, "Compra"), percentualAntes = valorDe(antes, "PercentualVenda");
    grava(regra(regra(antes, "Compra", "Loja"), "PercentualVenda", "50"));
    servidor->sql("UPDATE campanha.campanha SET ID_CIT = " + porto + " WHERE NOME = '" + kCampanha.toStdString() + "'");
    // An emporium the master set up in the harbour, at 120 %, with three lanterns.
    servidor->sql("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM, CONFIG) SELECT ID, ID_USU, " +
                  porto + ", 'Empório', 'Empório do Cais', 0, '[Geral]\nTipo=Empório\nNome=Empório do Cais\n[Itens]\n"
                  "Preço=120%\nQTDE=1\n1=Lanterna Coberta|3|167|8.40|7.00|Equipamento||\n'" + cripta);
    const std::string loja = Guardado("SELECT ID FROM campanha.local WHERE NOME = 'Empório do Cais'");
    const std::string estoque = "SELECT CONFIG FROM campanha.local WHERE ID = " + loja;
    // Whatever happens below, the next chapters find the campaign's rule and the town as they were.
    struct Desfaz {
        std::function<void()> f;
        ~Desfaz() { f(); }
    } desfaz{[&] {
        grava(regra(regra(Guardado("SELECT CONFIGS" + cripta), "Compra", compraAntes), "PercentualVenda",
                    percentualAntes));
        servidor->sql("DELETE FROM campanha.local WHERE ID = " + loja);
    }};

    // From the hub, to Kael's items: opening him reads the campaign's rules again.
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(VoltaAoHub(j));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Kael"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Kael")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Kael"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmCamPer/BtnTITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmItens/BtnAddITM"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const double inicio = std::stod(dinheiro());
    ASSERT_GE(inicio, 8.40) << "Kael cannot pay for a lantern";

    // Buying opens the town's shops.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnAddITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Empório do Cais"),
                         kInstante));
    EXPECT_EQ(j.Le(QStringLiteral("FrmLocais/LbLoc")), "Localizar: Comércio");
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Empório do Cais")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmLocais/BtnEscolher")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmLocais/GridItens"), QStringLiteral("Lanterna Coberta"),
                         kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnComprar")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmLocais/GridItens"), QStringLiteral("Lanterna Coberta")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmLocais/EdtQTD"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmLocais/BtnComprar")));
    ASSERT_TRUE(Ciente(j, QStringLiteral("Item Adicionado Com Sucesso")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT printf('%.0f|%.0f|%.2f|%.0f|', QTDE, ATUAL, VALOR, PERCENTUAL) || ORIGEM || SOMA || '|' ||"
                       " ID_ITEM FROM campanha.itens WHERE ITEM = 'Lanterna Coberta' AND ID_PER = " + kael),
              "1|1|8.40|120|CS|167");
    EXPECT_NE(Guardado(estoque).find("1=Lanterna Coberta|2|167|"), std::string::npos) << Guardado(estoque);
    EXPECT_NEAR(std::stod(dinheiro()), inicio - 8.40, 0.001);
    // The shop shows the stock it has left, and the items form the lantern and the money.
    EXPECT_TRUE(AteQue(j, [&] {
        for (const QStringList &l : j.Linhas(QStringLiteral("FrmLocais/GridItens")))
            if (l.value(0) == QLatin1String("Lanterna Coberta"))
                return l.value(1) == QLatin1String("2");
        return false;
    }));
    ASSERT_TRUE(j.Fecha(QStringLiteral("FrmLocais")));
    EXPECT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmItens/GridITM"), QStringLiteral("Lanterna Coberta"),
                         kInstante));
    EXPECT_TRUE(mostra()) << j.Le(QStringLiteral("FrmItens/LbPO")).toStdString();

    // Selling the flint: the shops that buy equipment, and the emporium among them.
    const std::string idPederneira =
        Guardado("SELECT MIN(ID) FROM campanha.itens WHERE ITEM = 'Pederneira' AND ORIGEM = 'C' AND ID_PER = " + kael);
    const double antesDaVenda = std::stod(dinheiro());
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/GridITM"), QStringLiteral("Pederneira")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/LbNmItm"), QStringLiteral("Pederneira"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbITMTp"), QStringLiteral("V - Vender")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmLocais/LbLoc"), QStringLiteral("Local de Venda"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Empório do Cais"),
                         kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Empório do Cais")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmLocais/BtnEscolher")));
    // The sale is done and the shop's window goes; the items form shows the percentage paid.
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmLocais"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    EXPECT_EQ(j.Le(QStringLiteral("FrmItens/CmbPct")), "50");
    EXPECT_EQ(Guardado("SELECT printf('%.0f', ATUAL) || ORIGEM FROM campanha.itens WHERE ID = " + idPederneira), "0V");
    EXPECT_EQ(Guardado("SELECT printf('%.0f|%.2f|', QTDE, VALOR) || ORIGEM || SOMA FROM campanha.itens WHERE ID_VENDIDO = " +
                       idPederneira),
              "1|0.50|VE");
    EXPECT_NEAR(std::stod(dinheiro()), antesDaVenda + 0.50, 0.001);
    EXPECT_TRUE(mostra()) << j.Le(QStringLiteral("FrmItens/LbPO")).toStdString();
    // The flint joins the stock at the shop's price, the lanterns stay as they were.
    const std::string depois = Guardado(estoque);
    EXPECT_NE(depois.find("2=Pederneira|1|158|1.20|1.00|Equipamento||"), std::string::npos) << depois;
    EXPECT_NE(depois.find("QTDE=2"), std::string::npos) << depois;
    EXPECT_NE(depois.find("1=Lanterna Coberta|2|167|"), std::string::npos) << depois;

    // Back to the hub, where the next chapter starts.
    ASSERT_TRUE(VoltaAoHub(j));
}

}  // namespace noite

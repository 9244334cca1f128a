// The save of the identity page over in-memory stores, with recording services.
#include "SalvamentoIdentidade.h"
#include "Stores.h"

#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

QString Secoes(const IniStore &f, const QStringList &secoes)
{
    // Sections come in the caller's order and keys in the document's, so the text is stable enough
    // to compare with a stored one, and every line ends in a plain line feed.
    QString t;
    for (const QString &s : secoes) {
        t += QLatin1Char('[') + s + QStringLiteral("]\n");
        for (const QString &k : f.doc.keys(s))
            t += k + QLatin1Char('=') + f.doc.value(s, k) + QLatin1Char('\n');
    }
    return t;
}

// A player's level-4 human in campaign 3: Guerreiro 3 / Mago 1, one template, languages.
TPaginaIdentidade Pagina()
{
    // The values differ on purpose from the sheet that SetUp loads: alignment 0/0 against the
    // stored 1/1 makes a change to log, and the special school replaces the stored one. Three of
    // the four languages come from a bonus. Race and template are only flags here, since their ids
    // are in Contexto().
    TPaginaIdentidade p;
    p.nome = "Aria";
    p.apelido = "Ari";
    p.idade = "22";
    p.altura = "1,70";
    p.peso = "61,50";
    p.titulo = "Guarda da ponte";
    p.link = "https://img.example/aria.png";
    p.token = "https://img.example/aria-t.png";
    p.sexo = 1;
    p.tamanho = 4;
    p.tendencia1 = 0;
    p.tendencia2 = 0;
    p.textoTendencia1 = "Leal";
    p.textoTendencia2 = "Bom";
    p.sexualidade = "Bi-/Bissexual";
    p.caracteristicas = {"Corajoso", "", ""};
    p.defeitos = {"Teimoso", "", ""};
    p.nascimento = QDate(1350, 3, 5);
    p.corCabeloC = "Ruivo";
    p.corOlhosC = "Verde";
    p.corPeleE = "sardenta";
    p.divindade = "Heironeous";
    p.organizacao = "Guarda Real";
    p.escolasVisiveis = true;
    p.escolaEspecial = "Evocação";
    p.escolaProibida1 = "Ilusão";
    p.modAjuste = "1";
    p.modNivel = "2";
    p.idiomas = {{"ID", "Idioma", "Origem"},
                 {"4", "Élfico", "Bônus de Int"},
                 {"1", "Comum", "Básico"},
                 {"9", "Anão", "Per. Falar Idm."},
                 {"12", "Dracônico", "Tal. Idm. Add."}};
    p.memos[Historico::Natal] = "Porto Alto";
    p.memos[Historico::Historia] = "Cresceu nas docas.";
    p.nep = "4";
    p.racaEscolhida = true;
    p.modeloEscolhido = true;
    return p;
}

TContextoIdentidade Contexto()
{
    // Campaign 3 and character 7 are the ids under which SetUp loads the two stores. Race 1 and
    // template 5 equal the stored ones, so by default only the alignment has changed.
    TContextoIdentidade c;
    c.idCmp = "3";
    c.idPer = "7";
    c.usuario = "ana";
    c.nomeCampanha = "Marca do Norte";
    c.resumo = "NEP: 4 - Humano";
    c.idRaca = "1";
    c.nomeRaca = "Humano";
    c.idModelo = "5";
    c.dominios = "2,9";
    // Row 0 is the titles. The save's summary uses column 5 for the class name and column 1 for
    // its level.
    c.classes = {{"ID", "NV", "", "", "", "Classe"},
                 {"6", "3", "", "", "", "Guerreiro"},
                 {"8", "1", "A", "1", "1", "Mago"}};
    c.ajusteNivel = 1;
    c.tendenciaLei = "Leal";
    c.tendenciaMoral = "Bom";
    return c;
}

// The services record their calls instead of reaching a server or a disk. The lambdas capture this
// and read the members when called, so a test may switch a failure on or clear a list between two
// saves.
class SalvarIdentidade : public ::testing::Test {
protected:
    IniStore ficha, conf;
    TServicosIdentidade s;
    QList<QStringList> linhas;  // id, columns, values joined by "¦"
    // passos keeps the order of the storing calls, and it is filled even when the call then fails.
    QStringList logs, acoes, passos;
    bool falhaServidor = false, falhaFicha = false, falhaConf = false;

    void SetUp() override
    {
        // IDM_04 lies beyond the three bonus languages of Pagina(), so the save meets an older
        // numbered key that the new list does not reach.
        ficha.carrega("personagem", "FICHA", 7,
                      "[Persona]\r\nTendencia1=1\r\nTendencia2=1\r\nEscolaEspecial=Necromancia\r\n"
                      "[Raça]\r\nID_RAC=1\r\n[Modelo]\r\nID_MOD=5\r\n[Idioma]\r\nIDM_04=3|Orc|Bônus de Int\r\n"
                      "[Niveis]\r\nXP=6000\r\n");
        // Key 8 is another character's adjustment, present to show that the save adds its own key
        // without disturbing the rest.
        conf.carrega("campanha", "CONFIGS", 3, "[Config]\r\nRegras=da casa\r\n[AjusteNivel]\r\n8=2\r\n");
        // The services only point to the two stores, which are members of the same fixture and so
        // live as long as s does.
        s.ficha = &ficha;
        s.conf = &conf;
        s.ServerSave = [this](const QString &id, const QString &campos, const QStringList &valores) {
            passos << "ServerSave";
            // The server reports a failure by throwing, while the two local writes return false.
            // The save has to handle both ways.
            if (falhaServidor)
                throw std::runtime_error("recusado");
            // The values are joined by a character that none of the samples contains, because a
            // comma may be part of a value.
            linhas << QStringList{id, campos, valores.join(QString::fromUtf8("¦"))};
        };
        s.SetaAcao = [this](const QString &t, const QString &id, const QString &b) { acoes << t + id + b; };
        s.GravaFicha = [this] {
            passos << "GravaFicha";
            return !falhaFicha;
        };
        s.LerINI = [this] { passos << "LerINI"; };
        s.GravaConf = [this] {
            passos << "GravaConf";
            return !falhaConf;
        };
        s.LogCampaign = [this](const QString &c, const QString &u, const QString &p, const QString &t) {
            logs << QStringList{c, u, p, t}.join('/');
        };
        // The save holds only the old id from the sheet, so the log asks here for the name that
        // belongs to it.
        s.NomeRaca = [](const QString &id) { return id == "1" ? QStringLiteral("Humano") : QStringLiteral("Elfo"); };
        s.NomeModelo = [](const QString &id) {
            return id == "5" ? QStringLiteral("Meio-Celestial") : QStringLiteral("Licantropo");
        };
    }

    // value() gives an empty default for a row that was never written, so a missing save shows up
    // as a failed comparison and not as an access out of range.
    QStringList colunas(int i = 0) const { return linhas.value(i).value(1).split(','); }
    QString coluna(const QString &nome, int i = 0) const
    {
        const int k = int(colunas(i).indexOf(nome));
        // The marker separates a column that was not sent from one sent with an empty value.
        return k < 0 ? QStringLiteral("<ausente>") : linhas.value(i).value(2).split(QString::fromUtf8("¦")).value(k);
    }
};

}

TEST_F(SalvarIdentidade, GoldenSheetSectionsAndRowColumnsOfAPlayersCharacter)
{
    const TResultadoIdentidade r = SalvamentoIdentidade::Salvar(Pagina(), Contexto(), s);
    ASSERT_EQ(r.estado, TResultadoIdentidade::Salvo) << r.erro.toStdString();

    const QString atual = Secoes(ficha, {"Grupo", "Raça", "Modelo", "Forma", "Persona", "Idioma", "Niveis", "Imprimir"});
    const QString nome = "jogador-campanha.ini";
    QFile g(QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/identity/golden/") + nome);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << nome.toStdString();
    const QString esperado = QString::fromUtf8(g.readAll());
    // On a difference the actual text is written to the build directory, where it can be compared
    // with the golden one. The golden text itself is never overwritten by the test.
    if (atual != esperado) {
        QFile out(QStringLiteral(TAVRO_BINARY_DIR "/") + nome);
        if (out.open(QIODevice::WriteOnly))
            out.write(atual.toUtf8());
    }
    EXPECT_EQ(atual.toStdString(), esperado.toStdString()) << "actual written to " TAVRO_BINARY_DIR "/" << nome.toStdString();

    // One row write, the values as a list.
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][0], "7");
    EXPECT_EQ(colunas(), QStringList({"NOME", "RESUMO", "OUTROS", "INICIATIVA", "ANOTACOES"}));
    EXPECT_EQ(coluna("NOME"), "Aria");
    // The summary is rebuilt from the page's NEP, the race name and the classes. The context's
    // older one, "NEP: 4 - Humano", has no classes in it.
    EXPECT_EQ(coluna("RESUMO"), "NEP: 4 - Humano - Guerreiro 3 - Mago 1");
    EXPECT_EQ(coluna("OUTROS"), "LB");
    // This column carries the page's link, not its token.
    EXPECT_EQ(coluna("INICIATIVA"), "https://img.example/aria.png");
    EXPECT_EQ(coluna("ANOTACOES"), "<Natal>Porto Alto</Natal><Tracos></Tracos><Objetivo></Objetivo><Lema></Lema>"
                                   "<Robe></Robe><Vicio></Vicio><Comida></Comida><Itens></Itens>"
                                   "<Historia>Cresceu nas docas.</Historia>");
    // Only this character's key joins the campaign config; the master's keys stay.
    EXPECT_EQ(conf.doc.value("AjusteNivel", "7"), "1");
    EXPECT_EQ(conf.doc.value("AjusteNivel", "8"), "2");
    EXPECT_EQ(conf.doc.value("Config", "Regras"), "da casa");
    // The server comes first, so a refusal there stops the save before any local write. The sheet
    // is read again after it is written and before the campaign's config is stored.
    EXPECT_EQ(passos, QStringList({"ServerSave", "GravaFicha", "LerINI", "GravaConf"}));
    // The player changed the alignment: logged with the engine's words.
    ASSERT_EQ(logs.size(), 1);
    // The old side shows the stored numbers and the new side the page's texts, and the line ends
    // in a carriage return.
    EXPECT_EQ(logs[0], "3/ana/Aria/Alterada Tendência de 1/1 para Leal/Bom\r");
    EXPECT_TRUE(r.completo);
    // The page is complete, but no race was applied in this context, so there is no hand-over to
    // the levels.
    EXPECT_FALSE(r.passaNiveis);
}

TEST_F(SalvarIdentidade, BlankMemosLeaveTheBackgroundAndHostileMemosAreEscaped)
{
    TPaginaIdentidade p = Pagina();
    p.memos = {};
    // A text of spaces alone still counts as blank.
    p.memos[Historico::Lema] = "   ";
    SalvamentoIdentidade::Salvar(p, Contexto(), s);
    // The column is left out instead of being sent empty, so a blank page does not overwrite a
    // stored background. Four columns remain.
    EXPECT_EQ(coluna("ANOTACOES"), "<ausente>");
    EXPECT_EQ(colunas().size(), 4);

    p.memos[Historico::Lema] = "</Natal> & <b>";
    p.nome = "O'Brien, Silva"; // the list keeps a comma inside its value
    SalvamentoIdentidade::Salvar(p, Contexto(), s);
    EXPECT_EQ(coluna("NOME", 1), "O'Brien, Silva");
    const QString anotacoes = coluna("ANOTACOES", 1);
    // Only the ampersand and the opening bracket are escaped. The closing bracket stays as typed,
    // and reading gives back the original text.
    EXPECT_TRUE(anotacoes.contains("<Lema>&lt;/Natal> &amp; &lt;b></Lema>")) << anotacoes.toStdString();
    EXPECT_EQ(Historico::Le(anotacoes)[Historico::Lema], "</Natal> & <b>");
}

TEST_F(SalvarIdentidade, StatusLineAlignmentLettersAndTheDeadCondition)
{
    TPaginaIdentidade p = Pagina();
    // No choice in either combo is -1 with an empty text, and the row still gets two letters.
    p.tendencia1 = p.tendencia2 = -1;
    p.textoTendencia1 = p.textoTendencia2 = "";
    TContextoIdentidade c = Contexto();
    SalvamentoIdentidade::Salvar(p, c, s);
    EXPECT_EQ(coluna("OUTROS"), "NN");
    EXPECT_EQ(coluna("RESUMO"), "NEP: 4 - Humano - Guerreiro 3 - Mago 1");
    EXPECT_TRUE(acoes.isEmpty());

    // The previous summary decides the prefix: one that starts with "Morto:" keeps that word in
    // place of "NEP:", while the rest is built anew.
    c.resumo = "Morto: 4 - Humano - Guerreiro 3";
    // A race name of 120 letters pushes the summary past the 99 characters that the row takes.
    c.nomeRaca = QString(120, 'r');
    const TResultadoIdentidade r = SalvamentoIdentidade::Salvar(p, c, s);
    EXPECT_TRUE(coluna("RESUMO", 1).startsWith("Morto: 4 - rrr"));
    EXPECT_EQ(coluna("RESUMO", 1).size(), 99);
    // The result returned to the caller agrees with the row on those 99 characters.
    EXPECT_EQ(r.resumo.left(99), coluna("RESUMO", 1));
    // Of the two saves only the second, with the dead character, sets an action. The list was
    // still empty after the first.
    EXPECT_EQ(acoes, QStringList{"A185"});
}

TEST_F(SalvarIdentidade, TheMasterWritesNoPlayerNoAlignmentLineAndNoLog)
{
    TContextoIdentidade c = Contexto();
    // Race and alignment both differ from the sheet here, so the same save by a player would be
    // logged. The master's changes are stored all the same, as the new race id shows.
    c.mestre = true;
    c.idRaca = "2";
    c.nomeRaca = "Elfo";
    SalvamentoIdentidade::Salvar(Pagina(), c, s);
    EXPECT_FALSE(ficha.doc.hasKey("Grupo", "Player"));
    EXPECT_EQ(ficha.doc.value("Grupo", "ID"), "3");
    EXPECT_TRUE(logs.isEmpty());
    EXPECT_EQ(ficha.doc.value("Raça", "ID_RAC"), "2");
}

TEST_F(SalvarIdentidade, RaceAndTemplateChangeLinesForAPlayer)
{
    TContextoIdentidade c = Contexto();
    TPaginaIdentidade p = Pagina();
    p.tendencia1 = p.tendencia2 = 1; // alignment as stored: no alignment line
    c.idRaca = "2";
    c.nomeRaca = "Elfo";
    c.idModelo = "6";
    SalvamentoIdentidade::Salvar(p, c, s);
    ASSERT_EQ(logs.size(), 1);
    // Both changes go out in one log call, the race first, each closed by a carriage return. The
    // old names come from the ids in the sheet, 1 and 5, and the new ones are Elfo and Licantropo.
    EXPECT_EQ(logs[0], "3/ana/Aria/Alterada Raça de Humano para Elfo\rAlterado Modelo de Meio-Celestial para Licantropo\r");

    // Saved again with the same race and template: nothing to log.
    logs.clear();
    // The first save put the new ids in the sheet. The comparison is with the stored values, so
    // the same page no longer differs from them.
    SalvamentoIdentidade::Salvar(p, c, s);
    EXPECT_TRUE(logs.isEmpty());
}

TEST_F(SalvarIdentidade, NoCampaignNoConfigKeyAndNoLog)
{
    TContextoIdentidade c = Contexto();
    // Campaign id "0" stands for no campaign. The sheet is neither read again nor is the config
    // written, and the steps end with GravaFicha.
    c.idCmp = "0";
    SalvamentoIdentidade::Salvar(Pagina(), c, s);
    EXPECT_EQ(passos, QStringList({"ServerSave", "GravaFicha"}));
    EXPECT_FALSE(conf.doc.hasKey("AjusteNivel", "7"));
    EXPECT_TRUE(logs.isEmpty());
}

TEST_F(SalvarIdentidade, HiddenSchoolsAreStoredEmpty)
{
    TPaginaIdentidade p = Pagina();
    p.escolasVisiveis = false;
    SalvamentoIdentidade::Salvar(p, Contexto(), s);
    // The page still holds a special and a forbidden school, and the sheet had one stored. Hidden
    // fields write empty values over them and keep the keys.
    for (const char *k : {"EscolaEspecial", "EscolaProibida1", "EscolaProibida2"}) {
        EXPECT_TRUE(ficha.doc.hasKey("Persona", k)) << k;
        EXPECT_EQ(ficha.doc.value("Persona", k), "") << k;
    }
}

TEST_F(SalvarIdentidade, MandatoryMessagesAndTheHandOverAfterARace)
{
    // The lambdas capture nothing, which lets them convert to the plain function pointer in the
    // table. A missing race has a message of its own, and the other missing fields share one.
    const struct {
        const char *nome;
        void (*muda)(TPaginaIdentidade &, TContextoIdentidade &);
        bool completo;
        const char *alerta;
    } casos[] = {
        {"complete", [](TPaginaIdentidade &, TContextoIdentidade &) {}, true, ""},
        {"no race", [](TPaginaIdentidade &, TContextoIdentidade &c) { c.idRaca = ""; }, false,
         "Defina a raça e os campos Obrigatórios na faixa amarela"},
        {"no weight", [](TPaginaIdentidade &p, TContextoIdentidade &) { p.peso = ""; }, false,
         "Defina a os campos Obrigatórios na faixa amarela"},
        {"no sex", [](TPaginaIdentidade &p, TContextoIdentidade &) { p.sexo = -1; }, false,
         "Defina a os campos Obrigatórios na faixa amarela"},
        {"no size", [](TPaginaIdentidade &p, TContextoIdentidade &) { p.tamanho = -1; }, false,
         "Defina a os campos Obrigatórios na faixa amarela"},
    };
    for (const auto &caso : casos) {
        for (bool aplicada : {false, true}) {
            TPaginaIdentidade p = Pagina();
            TContextoIdentidade c = Contexto();
            c.racaAplicada = aplicada;
            caso.muda(p, c);
            const TResultadoIdentidade r = SalvamentoIdentidade::Salvar(p, c, s);
            EXPECT_EQ(r.estado, TResultadoIdentidade::Salvo) << caso.nome;
            EXPECT_EQ(r.completo, caso.completo) << caso.nome;
            EXPECT_EQ(r.alerta, QString::fromUtf8(caso.alerta)) << caso.nome;
            // The hand-over to the levels needs both a complete page and a race that was just
            // applied. Either one alone leaves it off.
            EXPECT_EQ(r.passaNiveis, caso.completo && aplicada) << caso.nome;
        }
    }
    // Incomplete or not, everything was stored.
    EXPECT_EQ(ficha.doc.value("Persona", "Tamanho"), "-1");
}

TEST_F(SalvarIdentidade, AFailureKeepsTheStoresAndSendsNoLog)
{
    // The texts are taken before the first attempt and compared after every one, so a change left
    // by an earlier mode would also show in the later ones.
    const QString fichaAntes = ficha.doc.text();
    const QString confAntes = conf.doc.text();
    // Exactly one service fails in each round: the server, the sheet or the config. In the last
    // round the sheet has already been written when the config fails, so the save has to put both
    // documents back as they were.
    for (int modo = 0; modo < 3; ++modo) {
        falhaServidor = modo == 0;
        falhaFicha = modo == 1;
        falhaConf = modo == 2;
        const TResultadoIdentidade r = SalvamentoIdentidade::Salvar(Pagina(), Contexto(), s);
        EXPECT_EQ(r.estado, TResultadoIdentidade::Falhou) << modo;
        // The user gets one general message for all three, and the server's own "recusado" is not
        // passed on.
        EXPECT_EQ(r.erro, "Falha ao salvar. Tente novamente.") << modo;
        EXPECT_EQ(ficha.doc.text(), fichaAntes) << modo;
        EXPECT_EQ(conf.doc.text(), confAntes) << modo;
        // The alignment differs in this page and would be logged, so an empty list shows that the
        // log waits until everything has been stored.
        EXPECT_TRUE(logs.isEmpty()) << modo;
    }
}

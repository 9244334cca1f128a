/*
 * Checks how a campaign's stored row becomes the settings in Campanha() and the summary text built
 * from them, and how a new campaign's document is written. Most tests put a row in the fake, point
 * the session at it through the fixture's campanha(), call LerConf and look at the result.
 * Campanha(), Sessao() and the stores are shared state that each LerConf call works on, so a test
 * that calls it several times also checks that nothing is left over from the call before. The last
 * tests cover the resets, the order of keys in the document, and saving a document unchanged.
 */
#include "ConfigCampanha.h"
#include "FakeDocs.h"

#include <memory>

using namespace Uteis;

namespace {
const QString C = QStringLiteral("campanha");

// The summary parts its lines with a bare carriage return, with no line feed.
QStringList linhas(const QString &resumo) { return resumo.split(QLatin1Char('\r')); }

// The line of the summary that starts with the label.
QString linhaDe(const QString &resumo, const QString &rotulo)
{
    for (const QString &l : linhas(resumo))
        if (l.startsWith(rotulo))
            return l;
    // Naming the missing label makes a failed comparison show which line was not found, where an
    // empty result would not.
    return QStringLiteral("<sem linha ") + rotulo + QLatin1Char('>');
}

QString novaCampanha(bool blocos = false)
{
    // Both dates are fixed, so the text does not depend on the day the tests run: 05/03/2026 is
    // the start and 05/03/1326 the date inside the campaign.
    IniStore s;
    ConfigCampanha::EscreveNovaCampanha(s, QDate(2026, 3, 5), QDate(1326, 3, 5), blocos);
    return s.doc.text();
}
}

class LerConfTest : public StoresFixture {
protected:
    // Stores the row and selects it in the session, but reads nothing: the test must still call
    // LerConf. The ids 3, 4 and 5 are what vIdMestre, vIdMundo and vIdCidade should then hold.
    void campanha(qint64 id, const QString &configs, const QString &anotacoes = QString())
    {
        fake->poe(C, id, "ID_USU", "3");
        fake->poe(C, id, "ID_MUN", "4");
        fake->poe(C, id, "ID_CIT", "5");
        fake->poe(C, id, "CONFIGS", configs);
        fake->poe(C, id, "ANOTACOES", anotacoes);
        Sessao().vID_CMP = QString::number(id);
    }
    // A [Config] with the given keys.
    static QString config(const QString &linhasChave)
    {
        // The line end is added here, so the keys passed in are parted by line breaks but do not
        // end with one.
        return QStringLiteral("[Config]\r\n") + linhasChave + QStringLiteral("\r\n");
    }
};

TEST_F(LerConfTest, WithoutConfigSectionEveryKeyTakesItsFallback)
{
    // The document is not empty, it only lacks [Config]. These fallbacks are not the reset values
    // of a fresh TCampanha: vRacTP falls back to 0 here, while LimpaCamp sets it to 4.
    campanha(9, QStringLiteral("[XPs]\r\n1=10|\r\n"));
    LerConf();
    const TCampanha &c = Campanha();
    EXPECT_EQ(c.vIdMestre, "3");
    EXPECT_EQ(c.vIdMundo, "4");
    EXPECT_EQ(c.vIdCidade, "5");
    EXPECT_EQ(c.vNivelInicial, 1);
    EXPECT_EQ(c.vAtrPDJVlr, 32);
    EXPECT_EQ(c.vTpRecurso, -1);
    EXPECT_EQ(c.vDadosdeVida, -1);
    EXPECT_EQ(c.vOpcoesIniciativa, 2);
    EXPECT_EQ(c.vRacTP, 0);
    EXPECT_EQ(c.vModelos, 0);
    EXPECT_EQ(c.vCenario, "");
    EXPECT_EQ(c.vNEP, "");
    EXPECT_EQ(c.vCustom, "");
    EXPECT_EQ(c.vSecessoFalahas, "");
    EXPECT_EQ(c.vSistema, "DeD 3.5");
    EXPECT_FALSE(c.vMundanos);
    EXPECT_FALSE(c.vDelItens);
    EXPECT_EQ(c.vDataCamp, QDate(1899, 12, 31));
    EXPECT_EQ(c.vValRecurso, 0.0);
    // With the choice at -1 the summary keeps the label and leaves the rest of the line blank.
    EXPECT_EQ(linhaDe(c.vResumoRegras, "* PV por Nível: "), "* PV por Nível: ");
    EXPECT_EQ(linhaDe(c.vResumoRegras, "* Recursos Iniciais: "), "* Recursos Iniciais: ");
    EXPECT_EQ(MemIniOp(Doc::Conf, "L", "XPs", "1"), "10|") << "the whole document is in the store";
}

TEST_F(LerConfTest, NewCampaignDocumentReadsAsTheResetValues)
{
    campanha(9, novaCampanha(true));
    LerConf();
    // A fresh TCampanha supplies the expected values, and only the ids, dates and block flag are
    // filled in by hand. A default changed in the struct must therefore be changed in
    // EscreveNovaCampanha too, or this test fails.
    TCampanha esperado;
    esperado.vIdMestre = "3";
    esperado.vIdMundo = "4";
    esperado.vIdCidade = "5";
    esperado.vInicio = "05/03/2026";
    esperado.vDataCamp = QDate(1326, 3, 5);
    esperado.vBlocos = true;
    const TCampanha &c = Campanha();
    EXPECT_EQ(c.vCenario, esperado.vCenario);
    EXPECT_EQ(c.vNEP, esperado.vNEP);
    EXPECT_EQ(c.vRacTP, esperado.vRacTP);
    EXPECT_EQ(c.vModelos, esperado.vModelos);
    EXPECT_EQ(c.vAtrPDJ, esperado.vAtrPDJ);
    EXPECT_EQ(c.vTpRecurso, esperado.vTpRecurso);
    EXPECT_EQ(c.vMundanos, esperado.vMundanos);
    EXPECT_EQ(c.vDelItens, esperado.vDelItens);
    EXPECT_EQ(c.vCustom, esperado.vCustom);
    EXPECT_EQ(c.vCompra, esperado.vCompra);
    EXPECT_EQ(c.vPercentualVenda, esperado.vPercentualVenda);
    EXPECT_EQ(c.vSecessoFalahas, esperado.vSecessoFalahas);
    EXPECT_EQ(c.vPDA_PFE, esperado.vPDA_PFE);
    EXPECT_EQ(c.vOpcoesIniciativa, esperado.vOpcoesIniciativa);
    EXPECT_EQ(c.vDataCamp, esperado.vDataCamp);
    EXPECT_EQ(c.vInicio, esperado.vInicio);
    EXPECT_TRUE(c.vBlocos);

    // The text starts with a carriage return because the description, which takes the first line,
    // is empty in a new campaign.
    const QString resumo = QStringLiteral(
        "\rDeD 3.5 - Comum\rInício: 05/03/2026\r"
        "* Nível Inicial: 1, NEP até 20\r* Atributos: Padrão (LdJ)\r* PV por Nível: Padrão\r"
        "* Recursos Iniciais: Conjuntos Iniciais\r* Iniciativa: \r     - Aliados agem junto com PDJ\r"
        "     - Iniciativas em 2 Blocos, pela média (PDMs x PDJs)\r"
        "* Sucessos Decisivos e Falhas Críticas: \r"
        "     - Acerto: 20 Sempre Acerta e 1 sempre erra | Testes: 20 Vale 30 e 1 vale -10\r"
        "* Efeitos de Dano: \r* Variações para Morrendo: \r     - Até -9 (Normal)\r"
        "* Conhecimento do Jogador e Metajogo: \r     - Mapa da Campanha: Acessível e Igual pra Todos\r"
        "     - Listagem dos Alvos na Rolagem de Dados: Sem identificação prévia (PDM_00)\r"
        "     - Teste de RM para Magias: Rolar Teste de Conjurador para superar a RM sempre que a magia permitir");
    EXPECT_EQ(c.vResumoRegras, resumo);
}

TEST_F(LerConfTest, ExactWordsForFlags)
{
    // The value must match the flag's own word, case included, while the key matches in either
    // case, even for the "Ç" of DANOMACIÇO. The word differs by key: Iniciativa is set by Rodada
    // and not by True.
    const struct {
        const char *linha;
        bool TCampanha::*flag;
        bool esperado;
    } cases[] = {
        {"Margem=Reduz", &TCampanha::vMargemReduzida, true},
        {"Margem=Normal", &TCampanha::vMargemReduzida, false},
        {"Margem=reduz", &TCampanha::vMargemReduzida, false},
        {"Multiplicador=Reduz", &TCampanha::vMultiplicadorReduzido, true},
        {"Iniciativa=Rodada", &TCampanha::vIniRodada, true},
        {"Iniciativa=True", &TCampanha::vIniRodada, false},
        {"DanoMaciço=True", &TCampanha::vDanoMacico, true},
        {"DANOMACIÇO=True", &TCampanha::vDanoMacico, true},
        {"Mundanos=true", &TCampanha::vMundanos, false},
        {"Blocos=True", &TCampanha::vBlocos, true},
        {"Vantagem=True", &TCampanha::vVantagem, true},
        {"Vantagem=Sim", &TCampanha::vVantagem, false},
    };
    for (const auto &c : cases) {
        // Starting from fresh settings keeps a true flag of one case from passing for the result
        // of the next.
        Campanha() = TCampanha{};
        campanha(9, config(QString::fromUtf8(c.linha)));
        LerConf();
        EXPECT_EQ(Campanha().*c.flag, c.esperado) << c.linha;
    }
}

TEST_F(LerConfTest, NumbersAndDates)
{
    // A number that cannot be parsed takes the fallback, so "abc" gives 1. Decimals use a comma,
    // and dates are day first: 02/07/1326 is 2 July.
    campanha(9, config("NivelInicial=abc\r\nAtrPDJVlr=28\r\nValRecurso=150,5\r\nDataCamp=02/07/1326\r\n"
                       "Opções de Iniciativa=0\r\nFrações_BBA_Resist=2"));
    LerConf();
    EXPECT_EQ(Campanha().vNivelInicial, 1);
    EXPECT_EQ(Campanha().vAtrPDJVlr, 28);
    EXPECT_DOUBLE_EQ(Campanha().vValRecurso, 150.5);
    EXPECT_EQ(Campanha().vDataCamp, QDate(1326, 7, 2));
    EXPECT_EQ(Campanha().vOpcoesIniciativa, 2) << "the key is stored with '_'; a blank is a different key";
    EXPECT_EQ(Campanha().vFracoesBBA, 2);
    // The spell resistance rule casting reads.
    EXPECT_TRUE(Campanha().vTesteRM.isEmpty());
    // This document replaces the earlier one as a whole and holds just the two keys checked below.
    campanha(9, config("TesteRM=Verifica\r\nCD=1"));
    LerConf();
    EXPECT_EQ(Campanha().vTesteRM, "Verifica");
    EXPECT_EQ(Campanha().vCD, 1);
}

TEST_F(LerConfTest, SummaryLines)
{
    // Each case gives the keys, the start of the line to look for and the full line expected.
    // Amounts are printed with two decimals and a comma, so 150 becomes "150,00". An empty NEP
    // drops the ", NEP até" part, and the level still shows its fallback of 1.
    const struct {
        const char *config;
        const char *rotulo;
        const char *linha;
    } cases[] = {
        {"TpRecurso=0\r\nValRecurso=150", "* Recursos Iniciais: ", "* Recursos Iniciais: Fixo e Igual pra todos 150,00"},
        {"TpRecurso=3", "* Recursos Iniciais: ", "* Recursos Iniciais: Média da Tabela 7-1"},
        {"Mapa=2", "     - Mapa da Campanha: ", "     - Mapa da Campanha: Apenas para o Mestre"},
        {"Mapa=1", "     - Mapa da Campanha: ", "     - Mapa da Campanha: Acessível, Com informações Restritas"},
        {"AtrPDJ=Compra de Pontos Padrão (LdM)\r\nAtrPDJVlr=28", "* Atributos: ",
         "* Atributos: Compra de Pontos Padrão (LdM) 28 Pontos"},
        {"DadosdeVida=5", "* PV por Nível: ", "* PV por Nível: Máximo"},
        {"DanoMaciço=True\r\nMaciçoTamanho=True", "     - Morte", "     - Morte por dano maciço com CD Variando conforme o Tamanho"},
        {"CA=3", "* Classe", "* Classe de Armadura: 1/2 Base + Jogada Defensiva"},
        {"Frações_BBA_Resist=1", "* BBA", "* BBA e Resistências: Forma Justa"},
        {"Listar=Nomes", "     - Listagem", "     - Listagem dos Alvos na Rolagem de Dados: Listando nomes das criaturas"},
        {"TesteRM=Verifica", "     - Teste de RM",
         "     - Teste de RM para Magias: Rolar Teste de Conjurador somente quando um ou mais alvos tiver RM"},
        {"SecessoFalahas=Normal", "     - Considerar", "     - Considerar 1 e 20 números normais"},
        {"Morrendo=1", "-9 Mais", "-9 Mais um Por DV"},
        {"NEP=", "* Nível Inicial: ", "* Nível Inicial: 1"},
    };
    for (const auto &c : cases) {
        campanha(9, config(QString::fromUtf8(c.config)));
        LerConf();
        EXPECT_EQ(linhaDe(Campanha().vResumoRegras, QString::fromUtf8(c.rotulo)), QString::fromUtf8(c.linha))
            << c.config;
    }
}

// The player count's phrase shows only for a count; without one the summary goes on to
// the system line, as it leaves out the other unset parts.
TEST_F(LerConfTest, ThePlayerCountPhraseShowsOnlyForACount)
{
    // A null phrase means the line must be absent. Empty, blank, zero and missing counts all lead
    // to that, while " 12 " is trimmed and printed as 12.
    const struct {
        const char *linha;
        const char *frase;
    } casos[] = {
        {"NumCovidados=", nullptr},  {"NumCovidados=   ", nullptr}, {"NumCovidados=0", nullptr},
        {"Nome=Sem chave", nullptr}, {"NumCovidados=5", "Campanha para Até 5 Jogadores"},
        {"NumCovidados= 12 ", "Campanha para Até 12 Jogadores"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linha);
        campanha(9, config(QStringLiteral("Descricao=Mar de Areia\r\n") + QString::fromUtf8(c.linha)));
        LerConf();
        const QStringList l = linhas(Campanha().vResumoRegras);
        // The lines are indexed below, so a summary that is too short must stop the test here.
        ASSERT_GE(l.size(), 3);
        EXPECT_EQ(l[0], QStringLiteral("Mar de Areia"));
        if (c.frase) {
            EXPECT_EQ(l[1], QString::fromUtf8(c.frase));
            EXPECT_TRUE(l[2].startsWith(QStringLiteral("DeD 3.5 - "))) << l[2].toStdString();
        } else {
            EXPECT_TRUE(l[1].startsWith(QStringLiteral("DeD 3.5 - "))) << l[1].toStdString();
            EXPECT_FALSE(Campanha().vResumoRegras.contains(QStringLiteral("Jogadores")));
        }
    }
}

TEST_F(LerConfTest, DamageEffectsOrderAndTraitsLine)
{
    // The keys are given in another order than the summary prints them: Aturdido comes first here,
    // but its line follows the one for DadosdeVida.
    campanha(9, config("Aturdido=True\r\nRaspao=True\r\nDanoConsequencia=True\r\nCarDefOut=True\r\n"
                       "Caracteristicas=2\r\nDefeitos=1\r\nDadosdeVida=2\r\nNumCovidados=5"));
    LerConf();
    const QString r = Campanha().vResumoRegras;
    // The expected pieces include the neighbouring lines, so they check order and adjacency as
    // well as wording.
    EXPECT_TRUE(r.contains(QStringLiteral("* PV por Nível: Média\r2 Características e 1 Defeitos.\r")));
    EXPECT_TRUE(r.contains(QStringLiteral("* Efeitos de Dano: \r     - Aturdido ao tomar dano maior que a metade do PV "
                                          "atual\r     - Variação Acerto de Raspão, se Acerto = CA causa apenas "
                                          "metade do dano\r* Dano ou Consequência\r* Variações para Morrendo: ")));
    EXPECT_TRUE(r.contains(QStringLiteral("Campanha para Até 5 Jogadores")));
}

TEST_F(LerConfTest, BansAndSourcesAppearOnlyWithFreeTextRules)
{
    fake->fontes = {{3, "Livro do Jogador"}, {7, "Guia do Mestre"}};
    const QString cfg = config("vBanCLA=4,9\r\nvNmBanCLA=Bardo|Monge|\r\nvNmBanRAC=  \r\nFontes=03,07");
    // The blank race names must give no heading of their own, and "03" must be looked up as the
    // number 3.
    campanha(9, cfg);
    // Three reads in a row would show the ban text repeated if it were appended to the old value
    // instead of rebuilt.
    LerConf();
    LerConf();
    LerConf();
    const QString banidos = QStringLiteral("Classes Banidas: Bardo|Monge|\r\rFontes Permitidas: \rLivro do Jogador\r"
                                           "Guia do Mestre");
    EXPECT_EQ(Campanha().vBanidos, banidos) << "built afresh on every read";
    EXPECT_EQ(fake->idsLivros, (QList<qint64>{3, 7}));
    EXPECT_FALSE(Campanha().vResumoRegras.contains("Classes Banidas")) << "no free-text rules";

    campanha(9, cfg, QStringLiteral("<REGRAS>Sem ressurreição.</REGRAS><NOTAS>Sessão 1: emboscada</NOTAS>"));
    LerConf();
    EXPECT_EQ(Campanha().vRegras, "Sem ressurreição.");
    EXPECT_EQ(Campanha().vNotas, "Sessão 1: emboscada");
    // The free-text rules come first and the ban text closes the summary. The same bans were left
    // out above, when ANOTACOES was empty.
    EXPECT_TRUE(Campanha().vResumoRegras.endsWith(QStringLiteral("\r\rOutras Regras\rSem ressurreição.\r\r") + banidos));

    // With no whole number in the list there is no book to name, so even the "Fontes Permitidas"
    // heading is left out.
    campanha(9, config("Fontes=abc;DROP"));
    LerConf();
    EXPECT_EQ(Campanha().vBanidos, "");
    // The fake still holds the ids of the earlier reads, which would hide whether this one asked
    // for any.
    fake->idsLivros.clear();
    // The entry is dropped as a whole: the 1 at its start is not picked out as an id.
    campanha(9, config("Fontes=1) or (1=1"));
    LerConf();
    EXPECT_TRUE(fake->idsLivros.isEmpty()) << "only whole numbers reach the query";
}

TEST_F(LerConfTest, GuardsAndFailures)
{
    // 7 is a marker that no document in this test contains, so finding it later proves LerConf
    // left the settings alone.
    Campanha().vNivelInicial = 7;
    for (const char *id : {"", "0", "abc"}) {
        Sessao().vID_CMP = id;
        LerConf();
    }
    // These ids are turned down before any read, and without an error message.
    EXPECT_EQ(fake->leituras, 0);
    EXPECT_EQ(Campanha().vNivelInicial, 7);
    EXPECT_EQ(ErrorBuffer(), "");

    // A good read comes first, so the store holds a document when the next read fails.
    campanha(9, config("NivelInicial=3"));
    LerConf();
    fake->falhaLer = true;
    Campanha().vNivelInicial = 7;
    LerConf();
    EXPECT_EQ(Campanha().vNivelInicial, 7) << "settings keep their values";
    EXPECT_EQ(ErrorBuffer(), "Uteis.LerConf - LerConf: conexão perdida");
    // The failed read takes the store out of its loaded state, and GravaConf then refuses to save.
    // Were it still marked as loaded, the old document could be written to whichever campaign the
    // session names.
    EXPECT_EQ(Store(Doc::Conf).estado(), IniStore::Estado::NaoCarregado);
    EXPECT_FALSE(GravaConf()) << "the previous document is not written over this campaign";

    fake->falhaLer = false;
    // A row that does not exist is not a failure: the read succeeds with nothing, so the settings
    // go to their fallbacks, where a failed read kept them.
    Sessao().vID_CMP = "404";
    LerConf();
    EXPECT_EQ(Campanha().vNivelInicial, 1) << "no row: fallbacks";
    EXPECT_EQ(Campanha().vIdMestre, "");
    EXPECT_TRUE(Store(Doc::Conf).doc.isEmpty());
}

TEST_F(LerConfTest, LimpaCampAndLimpaPer)
{
    // The values differ from the reset ones, so the checks below can tell a setting that was reset
    // from one that was kept.
    campanha(9, config("NivelInicial=5\r\nBlocos=True\r\nDataCamp=01/01/1300\r\nvNmBanCLA=Bardo|\r\nRacTP=1"));
    LerConf();
    Sessao().vVTTAberto = true;
    Sessao().vID_PER = "40";
    // One entry goes into each of the other stores, to show which ones a reset empties: LimpaCamp
    // clears Ini and Mst along with Conf, and leaves Ficha and Vtt.
    Store(Doc::Ini).doc.setValue("Geral", "Rodada", "1");
    Store(Doc::Mst).doc.setValue("A", "b", "c");
    Store(Doc::Ficha).doc.setValue("Persona", "Nome", "Bruna");
    Store(Doc::Vtt).doc.setValue("Geral", "Cena", "1");
    // The resets stay registered for the rest of the program: they must not point into this frame.
    const auto camp = std::make_shared<int>(0), per = std::make_shared<int>(0);
    RegistraLimpaCamp([camp] { ++*camp; });
    RegistraLimpaPer([per] { ++*per; });
    const QString resumo = Campanha().vResumoRegras;

    LimpaCamp();
    const TCampanha &c = Campanha();
    EXPECT_EQ(c.vNivelInicial, 1);
    // 4 is the reset value, not the 0 that LerConf falls back to when the key is missing.
    EXPECT_EQ(c.vRacTP, 4);
    EXPECT_EQ(c.vNmBanCLA, "");
    EXPECT_EQ(c.vBanidos, "");
    EXPECT_EQ(c.vIdMestre, "3") << "kept";
    EXPECT_TRUE(c.vBlocos) << "kept";
    EXPECT_EQ(c.vDataCamp, QDate(1300, 1, 1)) << "kept";
    EXPECT_EQ(c.vResumoRegras, resumo) << "kept";
    EXPECT_EQ(Sessao().vID_CMP, "");
    EXPECT_FALSE(Sessao().vVTTAberto);
    EXPECT_TRUE(Store(Doc::Conf).doc.isEmpty());
    EXPECT_TRUE(Store(Doc::Ini).doc.isEmpty());
    EXPECT_TRUE(Store(Doc::Mst).doc.isEmpty());
    EXPECT_FALSE(Store(Doc::Ficha).doc.isEmpty()) << "the character is LimpaPer's";
    EXPECT_FALSE(Store(Doc::Vtt).doc.isEmpty());
    // The function registered for the campaign runs once per LimpaCamp, and the one for the
    // character waits for LimpaPer.
    EXPECT_EQ(*camp, 1);

    LimpaPer();
    EXPECT_TRUE(Store(Doc::Ficha).doc.isEmpty());
    EXPECT_EQ(Sessao().vID_PER, "");
    EXPECT_EQ(*per, 1);
    EXPECT_EQ(ProcAtual(), "Uteis.LimpaPer");
}

TEST(ConfigCampanhaDoc, NewCampaignShape)
{
    IniDocument d;
    d.setText(novaCampanha());
    EXPECT_EQ(d.sectionNames(), QStringList({"Config", "XPTotal", "XPs"}));
    QStringList chaves = ConfigCampanha::ChavesConfig();
    EXPECT_EQ(chaves.size(), 74);
    // ChavesConfig lists the settings alone. The separator is written after them and has to be
    // added for the comparison.
    chaves << "--";
    EXPECT_EQ(d.keys("Config"), chaves);
    EXPECT_EQ(d.keys("XPTotal"), QStringList({"--"}));
    EXPECT_EQ(d.keys("XPs"), QStringList({"--"}));
    EXPECT_EQ(d.value("XPs", "--"), QString(98, '-'));
    EXPECT_TRUE(novaCampanha().startsWith(
        QStringLiteral("[Config]\r\nNome=\r\nDescricao=\r\nSistema=DeD 3.5\r\nCenário=Comum\r\nInicio=05/03/2026\r\n"
                       "DataCamp=05/03/1326\r\nFontes=\r\nvBanARM=\r\n")));
    EXPECT_TRUE(novaCampanha().endsWith(QStringLiteral("Listar=PDM\r\nTesteRM=Sempre\r\n--=") + QString(98, '-')
                                        + QStringLiteral("\r\n\r\n[XPTotal]\r\n--=") + QString(98, '-')
                                        + QStringLiteral("\r\n\r\n[XPs]\r\n--=") + QString(98, '-')
                                        + QStringLiteral("\r\n\r\n")));
    // The default campaign date keeps the day and month and goes back 700 years: 2026 becomes
    // 1326.
    EXPECT_EQ(ConfigCampanha::DataCampPadrao(QDate(2026, 3, 5)), QDate(1326, 3, 5));
}

TEST(ConfigCampanhaDoc, SavingAgainKeepsOtherKeysAndSeparatorLast)
{
    IniStore s;
    s.doc.setText(novaCampanha());
    // A new key goes to the end of its section, so Ultima lands behind the separator, at index 75.
    MemIniOp(s, "G", "Config", "Ultima", "10/04/2026"); // the tracker, after "--"
    MemIniOp(s, "G", "XPs", "40", "1000<I>00/00/0000|");
    ConfigCampanha::EscreveNovaCampanha(s, QDate(2026, 3, 5), QDate(1326, 3, 5), false);
    QStringList chaves = s.doc.keys("Config");
    EXPECT_EQ(chaves.last(), "--");
    // The 74 settings hold indexes 0 to 73 and the old separator held 74. Its removal moves Ultima
    // from 75 to 74, and the new separator follows at 75.
    EXPECT_EQ(chaves.indexOf("Ultima"), 74) << "Ultima stays where it was, before the new separator";
    // The entry for 40 was also written behind a separator, and closing the section must leave
    // "--" last there too.
    ConfigCampanha::FechaSecao(s, "XPs");
    EXPECT_EQ(s.doc.keys("XPs"), QStringList({"40", "--"}));
}

TEST_F(LerConfTest, DocumentsRoundTripByteForByte)
{
    // A played campaign: bans, sources, a last session, experience and shops.
    QString doc = novaCampanha();
    // A replace that finds no match changes nothing and gives no error. These patterns rely on the
    // exact text of a new campaign, with vNmBanTAL right after vBanTAL, and the last checks of the
    // test confirm that some of them took effect.
    doc.replace("Nome=\r\n", "Nome=Terra Antiga\r\n")
        .replace("Fontes=\r\n", "Fontes=05,12\r\n")
        .replace("vBanTAL=\r\nvNmBanTAL=\r\n", "vBanTAL=4,9\r\nvNmBanTAL=Alfa|Beta|\r\n")
        .replace("[XPTotal]\r\n", "[XPTotal]\r\n40=3500\r\n")
        .replace("[XPs]\r\n", "[XPs]\r\n40=1000<I>00/00/0000|2500<C>10/04/2026|\r\n");
    // Neither section is part of a new campaign's document, so this checks that sections beyond
    // the standard three survive reading and saving.
    doc += QStringLiteral("[AjusteNivel]\r\n40=2\r\n\r\n[Comercios]\r\nProibidos=3,8\r\n\r\n");
    for (const QString &texto : {novaCampanha(), doc}) {
        campanha(9, texto);
        LerConf();
        EXPECT_EQ(Store(Doc::Conf).doc.text(), texto);
        // Nothing was edited, so saving must succeed and leave the column exactly as it was, blank
        // lines and separators included.
        EXPECT_TRUE(GravaConf());
        EXPECT_EQ(fake->col(C, 9, "CONFIGS"), texto);
    }
    // The played campaign is the last text in the loop, so its settings are the ones still loaded
    // here.
    EXPECT_EQ(Campanha().vNomeCampanha, "Terra Antiga");
    EXPECT_EQ(Campanha().vBanTAL, "4,9");
    EXPECT_EQ(Campanha().vNmBanTAL, "Alfa|Beta|");
}

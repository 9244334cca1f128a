/*
 * Checks what follows a player's roll: opposed tests, allies' initiative, taint, and the return to
 * the spells and actions forms. The fixture fills the shared VizinhosDesfechoJogador() with
 * recording lambdas; a test sets the situation s, calls one of the Executa functions and compares
 * the records. DestinoResistido, Resistido and ProximoAliado take all they need as arguments and
 * run without the fixture. ContAli(), the place reached among the targets, and EstadoRolagem()
 * persist between calls, so SetUp resets both before each test.
 */
#include "DesfechosJogador.h"
#include "EstadoRolagem.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace Recepcao;

namespace {

QString SDesfechos(const char *t) { return QString::fromUtf8(t); }

// The neighbours as records: what was sent, switched, asked and stored.
class DesfechosJogadorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EstadoRolagem() = TEstadoRolagem{};
        ContAli() = 0;
        TVizinhosDesfechoJogador &v = VizinhosDesfechoJogador();
        // v refers to the shared object, so this assignment empties it for good; a neighbour not
        // set below is then unset rather than a lambda of an earlier fixture.
        v = TVizinhosDesfechoJogador{};
        v.retomaMagia = [this](int cd) { eventos << SDesfechos("magia ") + QString::number(cd); };
        v.retomaConcentracao = [this](bool passou) { eventos << SDesfechos(passou ? "concentrou" : "perdeu"); };
        v.separaEnvia = [this] { eventos << SDesfechos("separaEnvia"); };
        // Section and key are joined into one map key, as in Persona/MAC. A missing entry reads as
        // an empty string, which the tests use for a section without its key and for a sheet
        // without taint.
        v.leFicha = [this](const QString &secao, const QString &chave) { return ficha.value(secao + u'/' + chave); };
        v.escreveFicha = [this](const QString &secao, const QString &chave, const QString &valor) {
            ficha[secao + u'/' + chave] = valor;
        };
        v.gravaFicha = [this] {
            // Noted before the answer, so a refused save also appears among the events.
            eventos << SDesfechos("grava");
            return gravaOk;
        };
        v.redesenhaFicha = [this] { eventos << SDesfechos("redesenha"); };
        v.envia = [this](const QString &tipo, const QString &id, const QString &texto) {
            enviados << tipo + u' ' + id + u' ' + texto;
        };
        v.finalizar = [this](int t, const QString &dono, bool msg) {
            eventos << SDesfechos("finalizar %1 %2 %3").arg(t).arg(dono).arg(msg);
        };
        v.condicao = [this](const QString &dono, int id) { condicoes << dono + u' ' + QString::number(id); };
        v.alerta = [this](const QString &t) { alertas << t; };
        v.pergunta = [this](const QString &t, int n, const QString &dono) {
            perguntas << QString::number(n) + u' ' + dono + u' ' + t;
        };
        v.alvos = [this] { return alvos; };
        v.recuperaAliado = [this](const QString &nome) -> std::optional<TAliadoRecuperado> {
            // Noted before the lookup, so the events show allies that were asked for and not
            // found, such as Sumido.
            eventos << SDesfechos("recupera ") + nome;
            if (!aliados.contains(nome))
                return std::nullopt;
            return aliados.value(nome);
        };
        s.idPer = SDesfechos("7");
        s.perNome = SDesfechos("Aria");
        s.orgRET = SDesfechos("Ficha");
    }
    // The lambdas hold this; they are dropped before the fixture goes.
    void TearDown() override { VizinhosDesfechoJogador() = TVizinhosDesfechoJogador{}; }

    TSituacaoDesfecho s;
    QHash<QString, QString> ficha;
    bool gravaOk = true;
    QList<TAlvoAliado> alvos;
    QHash<QString, TAliadoRecuperado> aliados;
    QStringList eventos, enviados, condicoes, alertas, perguntas;
};

// Builds a result by hand, without dice. The total can be chosen because initiative and the
// spell's difficulty pass it on, while the other steps here go by the title and the success flag.
TResultadoTeste Resultado(const QString &titulo, bool sucesso, int total = 15)
{
    return TResultadoTeste{titulo, total, sucesso, false};
}

}

// The outcome is told to whoever attacked: the record's <RET>, never the defender's own
// head word; anything but a character id there means the master.
TEST(DestinoResistido, FollowsTheRecordsReturnAddress)
{
    struct Caso {
        const char *comando;
        TDestino destino;
    };
    // The content of RET has to be a positive whole number once trimmed: " 12 " reaches character
    // 12, while 0, -4 and a number followed by other text go to the master, as does a command
    // without RET. The head word, 7 or MST, changes nothing.
    const Caso casos[] = {
        {"|7|ATQ|<AGA>18</AGA><RET>12</RET>", {"PDJ", "12"}},
        {"|7|ATQ|<AGA>18</AGA><RET> 12 </RET>", {"PDJ", "12"}},
        {"|7|ATQ|<AGA>18</AGA><RET>MST</RET>", {"MST", "0"}},
        {"|MST|ATQ|<AGA>18</AGA><RET>12</RET>", {"PDJ", "12"}},
        {"|7|ATQ|<AGA>18</AGA>", {"MST", "0"}},
        {"|7|ATQ|<AGA>18</AGA><RET>0</RET>", {"MST", "0"}},
        {"|7|ATQ|<AGA>18</AGA><RET>-4</RET>", {"MST", "0"}},
        {"|7|ATQ|<AGA>18</AGA><RET>12 OR 1=1</RET>", {"MST", "0"}},
        {"", {"MST", "0"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(DestinoResistido(SDesfechos(c.comando)), c.destino) << c.comando;
}

TEST(Resistido, EachKindGivesItsMessageConditionAndNotice)
{
    struct Caso {
        const char *tipo;
        bool sucesso;
        const char *mensagem;
        // 0 means that no condition is switched on, which is the case on each win. A lost Agarrar
        // gives 149, Atropelar and Encontrão give 155, Imobilizar gives 180.
        int condicao;
        const char *alerta;
        // Losing to Imobilizar fills this and leaves the alert empty, because being prone as well
        // depends on an answer; the other losses are final and fill the alert instead.
        const char *pergunta;
    };
    const Caso casos[] = {
        {"Agarrar", true, "|MSG|Aria Venceu o Teste Resistido de Agarrar|", 0, "", ""},
        {"Agarrar", false, "|MSG|Aria Perdeu o Teste Resistido de Agarrar|", 149,
         "Aria perdeu no teste resistido e está agarrado!", ""},
        {"Atropelar", false, "|MSG|Aria Perdeu o Teste Resistido de Atropelar|", 155,
         "Aria perdeu no teste resistido e está caído!", ""},
        {"Encontrão", false, "|MSG|Aria Perdeu o Teste Resistido de Encontrão|", 155,
         "Aria perdeu no teste resistido e está caído!", ""},
        {"Imobilizar", false, "|MSG|Aria Perdeu o Teste Resistido de Imobilizar|", 180, "",
         "Aria perdeu no teste resistido e está imobilizado!\rO Atacante determinou que estará caído?"},
        {"Imobilizar", true, "|MSG|Aria Venceu o Teste Resistido de Imobilizar|", 0, "", ""},
    };
    for (const Caso &c : casos) {
        const auto d = Resistido(SDesfechos(c.tipo), c.sucesso, SDesfechos("Aria"), SDesfechos("|7|ATQ|<RET>12</RET>"));
        // Stops the test here, since the lines below dereference d.
        ASSERT_TRUE(d) << c.tipo;
        EXPECT_EQ(d->mensagem, SDesfechos(c.mensagem)) << c.tipo;
        EXPECT_EQ(d->condicao, c.condicao) << c.tipo;
        EXPECT_EQ(d->alerta, SDesfechos(c.alerta)) << c.tipo;
        EXPECT_EQ(d->pergunta, SDesfechos(c.pergunta)) << c.tipo;
        EXPECT_EQ(d->destino, (TDestino{SDesfechos("PDJ"), SDesfechos("12")}));
    }
    // Kinds outside the four yield no outcome at all, and the comparison minds case: "agarrar" is
    // not "Agarrar".
    for (const char *outro : {"", "Iniciativa", "Desarme", "Separar", "agarrar"})
        EXPECT_FALSE(Resistido(SDesfechos(outro), false, SDesfechos("Aria"), QString())) << outro;
    // A name cannot break the message apart.
    EXPECT_EQ(Resistido(SDesfechos("Agarrar"), true, SDesfechos("A|B<x>"), QString())->mensagem,
              SDesfechos("|MSG|A&#124;B&lt;x&gt; Venceu o Teste Resistido de Agarrar|"));
}

TEST_F(DesfechosJogadorTest, ALostPinAnsweredSimLeavesThePinnedOneProneToo)
{
    s.aguardando = SDesfechos("Imobilizar");
    s.callDano = SDesfechos("|7|ATQ|<IMB>20</IMB><RET>12</RET>");
    // What counts is s.aguardando, not the title of the result; the next test passes an empty
    // title and gets the same treatment.
    ExecutaResistido(Resultado(SDesfechos("Ataque Resistido de Imobilizar"), false), s);
    EXPECT_EQ(enviados, QStringList{SDesfechos("PDJ 12 |MSG|Aria Perdeu o Teste Resistido de Imobilizar|")});
    // Condition 180 is set at once, without waiting for the answer to the question.
    EXPECT_EQ(condicoes, QStringList{SDesfechos("PDJ_7 180")});
    ASSERT_EQ(perguntas.size(), 1);
    // The question travels with its number, 24, and the owner key, so that the answer can name its
    // target without the situation that raised it.
    EXPECT_TRUE(perguntas[0].startsWith(SDesfechos("24 PDJ_7 "))) << perguntas[0].toStdString();
    // The dialog's "Sim" comes back with the owner key it was asked for.
    RespostaImobilizado(SDesfechos("PDJ_7"));
    EXPECT_EQ(condicoes, (QStringList{SDesfechos("PDJ_7 180"), SDesfechos("PDJ_7 155")}));
    // An answer without an owner has nobody to fall prone, so nothing is added.
    RespostaImobilizado(QString());
    EXPECT_EQ(condicoes.size(), 2);
}

TEST_F(DesfechosJogadorTest, AnAllyOrCreatureLosesUnderItsOwnKeyAndAWinSwitchesNothing)
{
    s.aguardando = SDesfechos("Agarrar");
    s.orgRET = SDesfechos("Aliados");
    // For an ally the owner key is this one as it stands, instead of PDJ_ joined to the
    // character's id.
    s.tpini = SDesfechos("Ani_3_7");
    s.callDano = SDesfechos("|MST|ATQ|<AGA>20</AGA><RET>MST</RET>");
    ExecutaResistido(Resultado(QString(), false), s);
    EXPECT_EQ(condicoes, QStringList{SDesfechos("Ani_3_7 149")});
    EXPECT_EQ(alertas, QStringList{SDesfechos("Aria perdeu no teste resistido e está agarrado!")});
    EXPECT_EQ(enviados, QStringList{SDesfechos("MST 0 |MSG|Aria Perdeu o Teste Resistido de Agarrar|")});

    condicoes.clear();
    enviados.clear();
    // A win still sends its message to the attacker but switches no condition.
    ExecutaResistido(Resultado(QString(), true), s);
    EXPECT_TRUE(condicoes.isEmpty());
    EXPECT_EQ(enviados, QStringList{SDesfechos("MST 0 |MSG|Aria Venceu o Teste Resistido de Agarrar|")});

    // Not awaiting a grapple: the step leaves the test alone.
    enviados.clear();
    s.aguardando = SDesfechos("Iniciativa");
    ExecutaResistido(Resultado(QString(), false), s);
    EXPECT_TRUE(enviados.isEmpty());
    EXPECT_TRUE(condicoes.isEmpty());
}

TEST_F(DesfechosJogadorTest, FavouriteAlliesTakeTheCharactersInitiativeUnderRuleTwo)
{
    // Each PetFavorito entry names another section of the sheet, and that section's vTPINI holds
    // the ally's key. The lookup takes two steps: Animal gives Lobo, and Lobo gives Ani_3_7.
    ficha[SDesfechos("PetFavorito/Animal")] = SDesfechos("Lobo");
    ficha[SDesfechos("PetFavorito/Familiar")] = SDesfechos("Corvo");
    ficha[SDesfechos("PetFavorito/Companheiro")] = SDesfechos("Sem_Chave");  // a section without its key
    ficha[SDesfechos("Lobo/vTPINI")] = SDesfechos("Ani_3_7");
    ficha[SDesfechos("Corvo/vTPINI")] = SDesfechos("Fam_5_7");
    s.aguardando = SDesfechos("Iniciativa");
    s.callingFormName = SDesfechos("FrmFichas");
    s.opcoesIniciativa = 2;
    ExecutaAliados(Resultado(SDesfechos("Iniciativa"), true, 17), s);
    // One reply per ally, all with the character's own total of 17 and id 7. Companheiro leads to
    // a section without vTPINI and is skipped without stopping the rest.
    EXPECT_EQ(enviados, (QStringList{SDesfechos("MST 0 |MST|INI|RSP|<D20>17</D20><PER>7</PER><ALI>Ani_3_7</ALI>"),
                                     SDesfechos("MST 0 |MST|INI|RSP|<D20>17</D20><PER>7</PER><ALI>Fam_5_7</ALI>")}));
    // Called once for the character, after two replies, not once for each ally.
    EXPECT_EQ(eventos, QStringList{SDesfechos("finalizar 50 PDJ_7 1")});

    // Other rules, another opener or another test: nothing is answered or expired.
    struct Caso {
        int regra;
        const char *chamador;
        const char *aguardando;
    };
    // Each row departs from the working case in one point, the rule, the opener or the awaited
    // test, so each condition is shown to be needed by itself.
    const Caso outros[] = {{3, "FrmFichas", "Iniciativa"},
                           {1, "FrmFichas", "Iniciativa"},
                           {2, "FrmDano", "Iniciativa"},
                           {2, "FrmFichas", "Teste de Ouvir"}};
    for (const Caso &c : outros) {
        enviados.clear();
        eventos.clear();
        s.opcoesIniciativa = c.regra;
        s.callingFormName = SDesfechos(c.chamador);
        s.aguardando = SDesfechos(c.aguardando);
        ExecutaAliados(Resultado(SDesfechos("Iniciativa"), true, 17), s);
        EXPECT_TRUE(enviados.isEmpty()) << c.regra << c.chamador;
        EXPECT_TRUE(eventos.isEmpty()) << c.regra << c.chamador;
    }
}

TEST_F(DesfechosJogadorTest, UnderRuleThreeEachOfTheCharactersAlliesRollsInTurn)
{
    // Four of the six must be passed over: Aria is the character itself, Orc has no owner, Bran
    // belongs to 8, and Sumido belongs to 7 but is missing from aliados.
    alvos = {{SDesfechos("Aria"), SDesfechos("7")}, {SDesfechos("Orc"), SDesfechos("")},     {SDesfechos("Lobo"), SDesfechos("7")},
             {SDesfechos("Bran"), SDesfechos("8")}, {SDesfechos("Sumido"), SDesfechos("7")}, {SDesfechos("Corvo"), SDesfechos("7")}};
    aliados[SDesfechos("Lobo")] = {SDesfechos("Ani_3_7"), SDesfechos("<NM>Lobo</NM><INI>3</INI>")};
    aliados[SDesfechos("Corvo")] = {SDesfechos("Fam_5_7"), SDesfechos("<NM>Corvo</NM><INI>-1</INI>")};
    s.aguardando = SDesfechos("Iniciativa");
    s.callingFormName = SDesfechos("FrmFichas,FrmAcoes");
    s.opcoesIniciativa = 3;

    // Each call gives one ally to roll for and leaves ContAli() past it. The first stops at Lobo,
    // index 2; the second goes on from there, fails to recover Sumido at 4 and stops at Corvo at
    // 5; the third finds no one and returns nothing.
    const auto primeiro = ExecutaFechandoAliados(s);
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(primeiro->nome, SDesfechos("Lobo"));
    EXPECT_EQ(primeiro->aliado.chave, SDesfechos("Ani_3_7"));
    // Read from the INI tag of the recovered text; the next ally shows that a negative value keeps
    // its sign.
    EXPECT_EQ(primeiro->bonus, 3);
    // An ally the allies form does not know is passed over.
    const auto segundo = ExecutaFechandoAliados(s);
    ASSERT_TRUE(segundo);
    EXPECT_EQ(segundo->nome, SDesfechos("Corvo"));
    EXPECT_EQ(segundo->bonus, -1);
    EXPECT_FALSE(ExecutaFechandoAliados(s));
    EXPECT_EQ(eventos, (QStringList{SDesfechos("recupera Lobo"), SDesfechos("recupera Sumido"), SDesfechos("recupera Corvo")}));
    // The next initiative starts from the first ally again.
    EXPECT_EQ(ContAli(), 0);
    EXPECT_EQ(ExecutaFechandoAliados(s)->nome, SDesfechos("Lobo"));

    // Rule 2 closes at once.
    s.opcoesIniciativa = 2;
    EXPECT_FALSE(ExecutaFechandoAliados(s));
    // The call just before had moved the place past Lobo, so closing under another rule resets it
    // too, and a half-finished round does not carry over.
    EXPECT_EQ(ContAli(), 0);
}

TEST(ProximoAliado, PicksTheCharactersOwnTargetsOtherThanItself)
{
    const QList<TAlvoAliado> alvos = {{SDesfechos("Aria"), SDesfechos("7")}, {SDesfechos("Lobo"), SDesfechos("7")}, {SDesfechos("Orc"), SDesfechos("")}, {SDesfechos("Urso"), SDesfechos("17")}};
    // Index 0 is Aria, with the right id but the character's own name, so the search moves on to
    // Lobo.
    EXPECT_EQ(ProximoAliado(alvos, 0, SDesfechos("7"), SDesfechos("Aria")), 1);
    // From 2 onwards there are Orc, without an id, and Urso with "17", which contains a 7 but is
    // not equal to it.
    EXPECT_EQ(ProximoAliado(alvos, 2, SDesfechos("7"), SDesfechos("Aria")), std::nullopt);
    // A negative start searches from the beginning instead of indexing before the list.
    EXPECT_EQ(ProximoAliado(alvos, -3, SDesfechos("7"), SDesfechos("Aria")), 1);
    // No character open: nobody's allies.
    EXPECT_EQ(ProximoAliado(alvos, 0, QString(), SDesfechos("Aria")), std::nullopt);
    EXPECT_EQ(ProximoAliado({}, 0, SDesfechos("7"), SDesfechos("Aria")), std::nullopt);
}

TEST_F(DesfechosJogadorTest, AFailedTaintTestAddsOneStoredInTheSheet)
{
    ficha[SDesfechos("Persona/MAC")] = SDesfechos("2");
    // Returns the new value, 2 + 1 = 3, and writes it into the sheet. The sheet is saved before it
    // is redrawn.
    EXPECT_EQ(ExecutaMacula(Resultado(SDesfechos("Teste de Mácula"), false), s), 3);
    EXPECT_EQ(ficha.value(SDesfechos("Persona/MAC")), SDesfechos("3"));
    EXPECT_EQ(eventos, (QStringList{SDesfechos("grava"), SDesfechos("redesenha")}));
    EXPECT_TRUE(alertas.isEmpty());

    // A success, an ally's test or another title changes nothing.
    eventos.clear();
    EXPECT_FALSE(ExecutaMacula(Resultado(SDesfechos("Teste de Mácula"), true), s));
    EXPECT_FALSE(ExecutaMacula(Resultado(SDesfechos("Teste de Fortitude"), false), s));
    s.orgRET = SDesfechos("Aliados");
    EXPECT_FALSE(ExecutaMacula(Resultado(SDesfechos("Teste de Mácula"), false), s));
    EXPECT_EQ(ficha.value(SDesfechos("Persona/MAC")), SDesfechos("3"));
    EXPECT_TRUE(eventos.isEmpty());

    // A save the server refused is said, not passed over.
    s.orgRET = SDesfechos("Ficha");
    ficha.remove(SDesfechos("Persona/MAC"));
    gravaOk = false;
    // With MAC removed the count starts from 0, hence 1. The new value is still returned when the
    // save is refused, and the alert is what tells the player.
    EXPECT_EQ(ExecutaMacula(Resultado(SDesfechos("Teste de Mácula"), false), s), 1);
    EXPECT_EQ(alertas.size(), 1);
}

TEST_F(DesfechosJogadorTest, TheSpellsAndActionsFormsResumeOnlyForTheirOwnTests)
{
    s.callingFormName = SDesfechos("FrmFichas,FrmMagias");
    // The success flag is false and the cast goes on all the same: this roll sets the spell's
    // difficulty, so its total of 19 is handed over and TstResult becomes true.
    ExecutaMagias(Resultado(SDesfechos("CD da Magia"), false, 19), s);
    EXPECT_TRUE(EstadoRolagem().teste.TstResult);
    ExecutaMagias(Resultado(SDesfechos("Teste de Vontade"), false, 19), s);
    // The concentration test resumes the cast with its outcome.
    ExecutaMagias(Resultado(SDesfechos("Teste de Concentração"), false, 9), s);
    // The failed concentration overwrites the true left by the roll before, so TstResult follows
    // the latest of the two kinds of test.
    EXPECT_FALSE(EstadoRolagem().teste.TstResult);
    ExecutaMagias(Resultado(SDesfechos("Teste de Concentração"), true, 22), s);
    s.callingFormName = SDesfechos("FrmFichas");
    ExecutaMagias(Resultado(SDesfechos("CD da Magia"), false, 11), s);
    ExecutaMagias(Resultado(SDesfechos("Teste de Concentração"), true, 22), s);
    ExecutaAcoes(s);
    s.callingFormName = SDesfechos("FrmAcoes,FrmFichas");
    ExecutaAcoes(s);
    // One list for the whole sequence shows what stayed silent as well: the Vontade test, both
    // rolls without FrmMagias among the openers, and the first ExecutaAcoes, made without
    // FrmAcoes.
    EXPECT_EQ(eventos, (QStringList{SDesfechos("magia 19"), SDesfechos("perdeu"), SDesfechos("concentrou"),
                                    SDesfechos("separaEnvia")}));
}

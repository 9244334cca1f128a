// The scene loader's decisions without a window: stage order and texts, the player's own
// token, the master's combatant keys, the image check's date, the bar and the list marks.
#include "CarregaCena.h"

#include <gtest/gtest.h>

namespace {

TEST(CarregaCena, StagesRunInOrderWithTheirTextsAndThreeWaitsForTheTokenTimer)
{
    // The list is read by stage number, so it needs an entry for each stage up to UltimoEstagio; a
    // stage added to the loader needs its text here, in the same position.
    const QStringList textos = {
        QStringLiteral("Lendo o Cenário"), QStringLiteral("Montando o Cenário"), QStringLiteral("Criando os Tokens"),
        QStringLiteral("Montando os Textos"), QStringLiteral("Atualizando Informações dos Jogadores"),
        QStringLiteral("Atualizando Informações PDJs"), QStringLiteral("Montando as Névoas de Batalha"),
        QStringLiteral("Montando Pontos de Luz"), QStringLiteral("Posicionando as Imagens"),
        QStringLiteral("Montando as Paredes"), QStringLiteral("Montando os Eventos"),
        QStringLiteral("Redimensionando o Formulário"), QStringLiteral("Ordenando Todos os Elementos"), QString()};
    for (int e = 0; e <= CarregaCena::UltimoEstagio; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(CarregaCena::Texto(e), textos.at(e));
        // Both stages answer -1, for different reasons: after 3 the loader goes on when the token
        // timer is done, while 13 is the end. Stage 3 is also the one without a manual pause.
        const int esperado = (e == 3 || e == 13) ? -1 : e + 1;
        EXPECT_EQ(CarregaCena::Proximo(e), esperado);
        EXPECT_EQ(CarregaCena::PausaManual(e), e != 3);
    }
    EXPECT_EQ(CarregaCena::TextoInicial(), QStringLiteral("Preparando o Formulário"));
    // Numbers outside the range give an empty text and no next stage, so a stray -1 does not start
    // the sequence at 0.
    EXPECT_TRUE(CarregaCena::Texto(14).isEmpty());
    EXPECT_EQ(CarregaCena::Proximo(-1), -1);
}

CarregaCena::TPersonagemQuadro cenaPersonagem()
{
    // This is the character that needs no update, and the cases below change it field by field.
    // The sheet's size and the fly base stay empty on purpose, so the defaults of 4 and 9 take
    // part in the comparison.
    CarregaCena::TPersonagemQuadro p;
    p.id = QStringLiteral("7");
    p.nome = QStringLiteral("Aria");
    p.usuario = QStringLiteral("Jogador Um");
    p.tamanho = 4;
    p.baseTerra = QStringLiteral("9");
    p.baseVoo = QString();
    p.registroTerra = QStringLiteral("9");
    p.registroVoo = QStringLiteral("9");
    return p;
}

TEST(CarregaCena, OwnTokenSendsSizeAndSpeedOnlyWhenTheyDifferAndAlwaysThePresence)
{
    // Same size, land 9 against 9, empty fly base counts 9 against the record's 9.
    auto p = cenaPersonagem();
    auto r = CarregaCena::TokenProprio(p);
    EXPECT_FALSE(r.tamanho);
    EXPECT_FALSE(r.deslocamento);
    // A message that is not needed stays empty, while the presence is built in any case. The
    // addressee is the character's id with a minus sign.
    EXPECT_TRUE(r.esal.isEmpty());
    EXPECT_TRUE(r.mov.isEmpty());
    EXPECT_EQ(r.presenca, QStringLiteral("|VTT|PDJ|<PER>7</PER><NM>Aria(Jogador Um)</NM><STS>2</STS>"));
    EXPECT_EQ(r.destino, QStringLiteral("-7"));

    // The sheet's Tamanho missing counts 4; a size index of 5 differs.
    p.tamanho = 5;
    p.espaco = QStringLiteral("3");
    p.alcance = QStringLiteral("3");
    r = CarregaCena::TokenProprio(p);
    EXPECT_TRUE(r.tamanho);
    EXPECT_EQ(r.esal, QStringLiteral("|VTT|ESAL|PDJ_7|3|3|"));
    // Once the sheet also says 5 the sizes agree, although the space and the reach are still
    // filled in: the index alone decides.
    p.tamanhoFicha = QStringLiteral("5");
    EXPECT_FALSE(CarregaCena::TokenProprio(p).tamanho);

    // A fly bonus: compared as 9 + 4,5 against 9, sent as 0 + 4,5.
    p = cenaPersonagem();
    p.bonusVoo = QStringLiteral("4,5");
    r = CarregaCena::TokenProprio(p);
    EXPECT_TRUE(r.deslocamento);
    EXPECT_EQ(r.mov, QStringLiteral("|VTT|MOV|PDJ_7|9|4,5|"));

    // An empty fly base against a record with no flight (0): differs, sent as 0.
    p = cenaPersonagem();
    p.registroVoo = QString();
    r = CarregaCena::TokenProprio(p);
    EXPECT_TRUE(r.deslocamento);
    EXPECT_EQ(r.mov, QStringLiteral("|VTT|MOV|PDJ_7|9|0|"));
}

TEST(CarregaCena, CombatantKeysAndTokenNames)
{
    // The key is the type and the id, with the number in column 4 added when it is not 0. TRP and
    // ALI use the bare id. The name is column 4 whenever it holds something, even 0, and otherwise
    // the name up to its parenthesis with the blanks trimmed. From x2 just the digit is used, in
    // both.
    struct Caso {
        const char *tp, *id, *c4, *nome, *chave, *token;
    } casos[] = {
        {"PDJ", "7", "", "Aria (Elfa)", "PDJ_7", "Aria"},
        {"TRP", "12", "3", "Guardas", "12", "3"},
        {"ALI", "9", "", "Lobo(Companheiro)", "9", "Lobo"},
        {"PDM", "4", "3", "Orc (chefe)", "PDM_4_3", "3"},
        {"PDM", "4", "0", "Orc (chefe)", "PDM_4", "0"},
        {"PDM", "4", "", "Orc (chefe)", "PDM_4", "Orc"},
        {"MON", "5", "x2", "Goblin", "MON_5_2", "2"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chave);
        CarregaCena::TCombatente k;
        k.tp = QString::fromUtf8(c.tp);
        k.id = QString::fromUtf8(c.id);
        k.coluna4 = QString::fromUtf8(c.c4);
        k.nome = QString::fromUtf8(c.nome);
        EXPECT_EQ(CarregaCena::ChaveCombatente(k), QString::fromUtf8(c.chave));
        EXPECT_EQ(CarregaCena::NomeToken(k), QString::fromUtf8(c.token));
    }
    qint64 id = 0;
    EXPECT_TRUE(CarregaCena::IdCriatura(QStringLiteral("15"), &id));
    EXPECT_EQ(id, 15);
    // The whole text must be a positive number. A leading 3 does not save "3 or 1=1", and the
    // refusal works without a place for the result.
    for (const char *ruim : {"", "3 or 1=1", "-1", "0", "1.5", "12;DROP"})
        EXPECT_FALSE(CarregaCena::IdCriatura(QString::fromUtf8(ruim), nullptr)) << ruim;
}

TEST(CarregaCena, TheImageCheckRunsAfterSixHoursAndReadsBothDateForms)
{
    // Now is a fixed midday, so both 5 and 7 hours earlier fall on the same day and the result
    // does not depend on the clock. By the second date form, 08:30 is 3.5 hours old and 05:30 is
    // 6.5.
    const QDateTime agora(QDate(2026, 12, 16), QTime(12, 0));
    EXPECT_FALSE(CarregaCena::TestaImagens(CarregaCena::EscreveDataImagem(agora.addSecs(-5 * 3600)), agora));
    EXPECT_TRUE(CarregaCena::TestaImagens(CarregaCena::EscreveDataImagem(agora.addSecs(-7 * 3600)), agora));
    EXPECT_FALSE(CarregaCena::TestaImagens(QStringLiteral("16/12/2026 08:30:00"), agora));
    EXPECT_TRUE(CarregaCena::TestaImagens(QStringLiteral("16/12/2026 05:30:00"), agora));
    EXPECT_EQ(CarregaCena::LeDataImagem(QStringLiteral("16/12/2026 08:30:00")),
              QDateTime(QDate(2026, 12, 16), QTime(8, 30)));
    // A date that is missing or cannot be read counts as overdue, so a damaged entry leads to a
    // new check and does not block it for good.
    EXPECT_TRUE(CarregaCena::TestaImagens(QString(), agora));
    EXPECT_TRUE(CarregaCena::TestaImagens(QStringLiteral("ontem"), agora));
}

TEST(CarregaCena, BarHeightAndPlayerMarks)
{
    // A difference of 22 between the two widths still gives the low bar; at 21 it becomes 40 high.
    EXPECT_EQ(CarregaCena::AlturaBarra(1344, 1366), 32);
    EXPECT_EQ(CarregaCena::AlturaBarra(1345, 1366), 40);

    const QStringList ids = {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("12")};
    const QString m = QStringLiteral("»");
    EXPECT_EQ(CarregaCena::MarcasJogadores(ids, QStringLiteral("S"), false), QStringList({m, m, m}));
    EXPECT_EQ(CarregaCena::MarcasJogadores(ids, QStringLiteral("S"), true), QStringList({"", "", ""}));
    // The ids in the list are compared whole, so its 1 marks neither 12 nor anything else. The
    // last argument turns the marks round: the players not named get them.
    EXPECT_EQ(CarregaCena::MarcasJogadores(ids, QStringLiteral("7, 1"), false), QStringList({"", m, ""}));
    EXPECT_EQ(CarregaCena::MarcasJogadores(ids, QStringLiteral("7, 1"), true), QStringList({m, "", m}));
    EXPECT_TRUE(CarregaCena::TodosMarcados({m, m}));
    EXPECT_FALSE(CarregaCena::TodosMarcados({m, QString()}));
}

}

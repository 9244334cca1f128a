// The utility rolls of the "Outros" kinds and the common ending of a roll, with scripted dice.
#include "Comando.h"
#include "DadosRoteiro.h"
#include "FimRolagem.h"
#include "TextoUtf8.h"

#include "PrintQt.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

// Answers each die from the list (1 once it is empty) and remembers the faces asked.
class DadosRoteiroFim : public ::testing::Test {
protected:
    // The test library builds a new fixture for each test, so the script and the remembered faces
    // do not carry over from one to the next.
    test::DadosRoteiro roteiro;
    // These references name parts of roteiro, which must therefore be declared before them. A test
    // that assigns dados changes the script itself.
    std::deque<int> &dados = roteiro.dados;
    QList<int> &faces = roteiro.faces;
};

using Utilitarias = DadosRoteiroFim;

TEST_F(Utilitarias, DirectionCoversSixteenPointsAndNothingOutside)
{
    // The sixteen points share the twelve hours of a clock face, 45 minutes apart, with north as
    // 1. Point 6 is 5 x 45 = 225 minutes, or 3:45, and point 16 is 15 x 45 = 675 minutes, or
    // 11:15.
    EXPECT_EQ(Rolagem::LinhaDirecao(1), u8("Direção Norte (0h)"));
    EXPECT_EQ(Rolagem::LinhaDirecao(6), u8("Direção Leste/Sudeste (3:45h)"));
    EXPECT_EQ(Rolagem::LinhaDirecao(9), u8("Direção Sul (6h)"));
    EXPECT_EQ(Rolagem::LinhaDirecao(16), u8("Direção Noroeste/Norte (11:15h)"));
    // A number outside 1 to 16 gives an empty line; it is not wrapped round to a valid point.
    EXPECT_TRUE(Rolagem::LinhaDirecao(0).isEmpty());
    EXPECT_TRUE(Rolagem::LinhaDirecao(17).isEmpty());

    Rolagem::TEntradaUtilitaria e;
    e.tipo = u8("Direção");
    dados = {13};
    const Rolagem::TUtilitaria u = Rolagem::RolaUtilitaria(e);
    // tratada tells the caller that this kind was dealt with here. The percentile test shows the
    // other case, where it stays false and no lines come back.
    EXPECT_TRUE(u.tratada);
    EXPECT_EQ(faces, QList<int>{16});
    EXPECT_EQ(u.linhas, QStringList{u8("Direção Oeste (9h)")});
}

TEST_F(Utilitarias, HoursStayInsideTheirPeriodAndMinutesRunFromZero)
{
    // The d6 picks the hour within the period and the d60 the minute, both less one: in the
    // afternoon 3 and 31 give 12 + 2 and 30, so 14:30. The night's highest dice stop at 23:59 and
    // do not reach 24:00.
    struct Caso {
        const char *tipo;
        int d6, d60;
        const char *linha;
    };
    const Caso casos[] = {
        {"Hora da Madrugada (0 às 6)", 1, 1, "Hora: 00:00"},
        {"Hora da Madrugada (0 às 6)", 6, 60, "Hora: 05:59"},
        {"Hora da Manhã (6 às 12)", 1, 8, "Hora: 06:07"},
        {"Hora da Manhã (6 às 12)", 6, 60, "Hora: 11:59"},
        {"Hora da Tarde (12 às 18)", 3, 31, "Hora: 14:30"},
        {"Hora da Noite (18 às 24)", 1, 1, "Hora: 18:00"},
        {"Hora da Noite (18 às 24)", 6, 60, "Hora: 23:59"},
    };
    for (const Caso &c : casos) {
        Rolagem::TEntradaUtilitaria e;
        e.tipo = u8(c.tipo);
        dados = {c.d6, c.d60};
        // The faces pile up from one row to the next, so they are emptied before the exact
        // comparison. That comparison also fixes the order, the hour's die before the minute's.
        faces.clear();
        const Rolagem::TUtilitaria u = Rolagem::RolaUtilitaria(e);
        EXPECT_EQ(faces, QList<int>({6, 60})) << c.tipo;
        EXPECT_EQ(u.linhas, QStringList{u8(c.linha)}) << c.tipo << " " << c.d6 << " " << c.d60;
    }
    // A kind that names no period gives -1. Zero could not mark this, since it is the first hour
    // of the early morning.
    EXPECT_EQ(Rolagem::BaseHora(QStringLiteral("Hora")), -1);
}

TEST_F(Utilitarias, PercentileClampsWithItsModifierAndSkipsTheLuckKindsAndSpells)
{
    // The modifier is added and the sum held between 1 and 100: 6 + 95 = 101 becomes 100, and 10 -
    // 30 = -20 becomes 1. Empty or unreadable modifiers count as zero.
    struct Caso {
        int d100;
        const char *mod;
        int valor;
    };
    const Caso casos[] = {{6, "95", 100}, {5, "95", 100}, {4, "95", 99}, {50, "", 50},
                          {10, "-30", 1},  {40, "x", 40},  {100, "0", 100}};
    for (const Caso &c : casos)
        EXPECT_EQ(Rolagem::Percentual(c.d100, QString::fromUtf8(c.mod)), c.valor) << c.d100 << " " << c.mod;

    Rolagem::TEntradaUtilitaria e;
    e.tipo = QStringLiteral("Outras Rolagens");
    e.qtdD100 = QStringLiteral("1");
    e.modD100 = QStringLiteral("95");
    // 37 + 95 = 132, so the line shows the held value of 100 and not the sum.
    dados = {37};
    Rolagem::TUtilitaria u = Rolagem::RolaUtilitaria(e);
    EXPECT_TRUE(u.tratada);
    EXPECT_EQ(u.linhas, QStringList{QStringLiteral("Percentual: 100%")});

    // The luck kinds are turned down even with a d100 count typed in, and so is the spell below.
    // Without a count, a kind that otherwise qualifies is turned down too.
    EXPECT_FALSE(Rolagem::UsaPercentual(QStringLiteral("Teste de Sorte D100"), QStringLiteral("1"), QString()));
    EXPECT_FALSE(Rolagem::UsaPercentual(QStringLiteral("Teste de Sorte do Grupo D100"), QStringLiteral("1"), QString()));
    EXPECT_FALSE(Rolagem::UsaPercentual(QStringLiteral("Outras Rolagens"), QString(), QString()));
    EXPECT_FALSE(Rolagem::UsaPercentual(QStringLiteral("Bola de Fogo"), QStringLiteral("1"), QStringLiteral("FrmFichas,FrmMagias")));

    // A kind no branch knows is left to the caller.
    e.qtdD100.clear();
    u = Rolagem::RolaUtilitaria(e);
    EXPECT_FALSE(u.tratada);
    EXPECT_TRUE(u.linhas.isEmpty());
}

// Builds the grid for the draw from a mark, a name and an id. An unmarked row has an empty first
// field, which is what keeps it out of the draw.
QList<Rolagem::TLinhaAlvo> grade(const QList<std::tuple<bool, const char *, const char *>> &linhas)
{
    QList<Rolagem::TLinhaAlvo> g;
    // The fields are filled by position, so a change in the order of TLinhaAlvo would shift these
    // values without a compile error where the types agree.
    for (const auto &[marcada, nome, id] : linhas)
        g << Rolagem::TLinhaAlvo{marcada ? Rolagem::Marca : QString(), QString::fromUtf8(nome), QStringLiteral("PDJ"),
                        QString::fromUtf8(id), QString(), QString()};
    return g;
}

TEST_F(Utilitarias, RandomCharacterDrawsAmongTheMarkedRowsInGridOrder)
{
    // Rows 1 and 3 marked: a die of two faces; 2 draws the second marked row.
    dados = {2};
    // The die has as many faces as there are marked rows, not rows in the grid. The 2 therefore
    // means the second marked row, Caio, although he stands third.
    Rolagem::TSorteio s = Rolagem::Sorteia(grade({{true, "Ana", "11"}, {false, "Bia", "12"}, {true, "Caio", "13"}}),
                         Rolagem::Mostrar::Sorteado, false, QStringLiteral("5"));
    EXPECT_EQ(faces, QList<int>{2});
    EXPECT_EQ(s.nome, QStringLiteral("Caio"));
    EXPECT_EQ(s.memo, QStringList({QStringLiteral("Sortear de um Personagem"), QStringLiteral("Sorteado: Caio")}));
    ASSERT_TRUE(s.envio);
    // The third field is the campaign and the fourth the character who receives the message.
    EXPECT_EQ(*s.envio, (Rolagem::TEnvioCanal{QStringLiteral("E"), QStringLiteral("PDJ"), QStringLiteral("5"), QStringLiteral("13"),
                                     QStringLiteral("|MSG|#O mestre Sorteou um Personagem#\rCaio foi Sorteado|")}));
    EXPECT_EQ(s.aviso, QStringLiteral("Caio foi Sorteado"));
    // The log has no author, and its text is the memo's lines joined by \r.
    EXPECT_EQ(s.log, (Rolagem::TLinhaTurno{QString(), QStringLiteral("Sortear de um Personagem\rSorteado: Caio")}));

    // One mark: always that one, whatever the die would say.
    faces.clear();
    // A die is still rolled for a single mark, but with one face, so the draw has one possible
    // result.
    s = Rolagem::Sorteia(grade({{false, "Ana", "11"}, {true, "Bia", "12"}}), Rolagem::Mostrar::Sorteado, false, QStringLiteral("5"));
    EXPECT_EQ(faces, QList<int>{1});
    EXPECT_EQ(s.nome, QStringLiteral("Bia"));
}

TEST_F(Utilitarias, RandomCharacterVisibilityDecidesWhoHears)
{
    // Everyone gets one send to the group with no receiver's id, the drawn character gets one
    // addressed to his id, and the master's choice sends nothing. An id that is empty or not a
    // plain number also stops the personal send.
    struct Caso {
        Rolagem::Mostrar mostrar;
        const char *id;
        const char *tp; // "" for no send
        const char *dest;
        const char *idDest;
    };
    const Caso casos[] = {
        {Rolagem::Mostrar::Todos, "12", "L", "GRP", ""},
        {Rolagem::Mostrar::Sorteado, "12", "E", "PDJ", "12"},
        {Rolagem::Mostrar::Mestre, "12", "", "", ""},
        // A combatant of the master's own, with no character id, gets no message.
        {Rolagem::Mostrar::Sorteado, "", "", "", ""},
        {Rolagem::Mostrar::Sorteado, "12 or 1=1", "", "", ""},
    };
    for (const Caso &c : casos) {
        dados = {1};
        const Rolagem::TSorteio s =
            Rolagem::Sorteia(grade({{true, "Bia", c.id}}), c.mostrar, false, QStringLiteral("5"));
        // The notice comes back in all these cases, even when no message goes out.
        EXPECT_EQ(s.aviso, QStringLiteral("Bia foi Sorteado"));
        // An empty tp in the table means no send is expected. The loop must go on to the next row
        // here, since the checks below read the send.
        if (!*c.tp) {
            EXPECT_FALSE(s.envio) << c.id;
            continue;
        }
        ASSERT_TRUE(s.envio) << c.id;
        EXPECT_EQ(s.envio->tp, QString::fromUtf8(c.tp));
        EXPECT_EQ(s.envio->dest, QString::fromUtf8(c.dest));
        EXPECT_EQ(s.envio->idDest, QString::fromUtf8(c.idDest));
        EXPECT_EQ(s.envio->idGrp, QStringLiteral("5"));
    }
}

TEST_F(Utilitarias, RandomCharacterWithNoMarkDrawsNobodyButStillLogs)
{
    Rolagem::TEntradaUtilitaria e;
    e.tipo = Rolagem::TipoSortear;
    e.linhas = grade({{false, "Ana", "11"}});
    e.secreto = true;
    e.mostrar = Rolagem::Mostrar::Todos;
    // A stale d100 count (its tile is hidden for this kind) does not turn the draw into a percentile.
    e.qtdD100 = QStringLiteral("1");
    // The draw is handled before the percentile, so the result holds a draw although no row is
    // marked. An empty name, no send and no notice mean nobody was drawn.
    const Rolagem::TUtilitaria u = Rolagem::RolaUtilitaria(e);
    ASSERT_TRUE(u.sorteio);
    EXPECT_TRUE(u.sorteio->nome.isEmpty());
    EXPECT_FALSE(u.sorteio->envio);
    EXPECT_TRUE(u.sorteio->aviso.isEmpty());
    // With nobody drawn the log keeps the title alone. The secret flag wraps it in the master's
    // tag.
    EXPECT_EQ(u.sorteio->log, (Rolagem::TLinhaTurno{QString(), QStringLiteral("<MST>Sortear de um Personagem</MST>")}));
}

TEST_F(Utilitarias, ADrawnNameCannotAddAFieldOrAHead)
{
    dados = {1};
    const Rolagem::TSorteio s = Rolagem::Sorteia(grade({{true, "Bia|ALL|NEW|<X>", "12"}}), Rolagem::Mostrar::Todos, false, QStringLiteral("5"));
    ASSERT_TRUE(s.envio);
    // Reading the command back shows what the receiver would see: two words and no tags. The bars
    // and angle brackets come out unchanged inside the second word, so the escaping loses nothing
    // of the name.
    const Canal::TComando c = Canal::TComando::Ler(s.envio->comando);
    ASSERT_EQ(c.Palavras().size(), 2);
    EXPECT_EQ(c.Palavras()[0], QStringLiteral("MSG"));
    EXPECT_EQ(c.Palavras()[1], QStringLiteral("#O mestre Sorteou um Personagem#\rBia|ALL|NEW|<X> foi Sorteado"));
    EXPECT_TRUE(c.Tags().isEmpty());
}

// ---- Common ending ----------------------------------------------------------------------

Rolagem::TEntradaFim mestreNoRastreador()
{
    // A master's roll that is logged and sent nowhere: visivel is off, and both the campaign and
    // the tracker are set. The tests change one condition at a time from here.
    Rolagem::TEntradaFim e;
    e.temTipo = true;
    e.tipo = QStringLiteral("Outras Rolagens");
    e.titulo = QStringLiteral("Outras Rolagens");
    e.mestre = true;
    e.idCmp = QStringLiteral("5");
    e.doRastreador = true;
    e.nomeAtual = QStringLiteral("Orc");
    e.chaveAtual = QStringLiteral("MON_3");
    e.resultado = QStringLiteral("Outras Rolagens\rTotal: 7");
    e.rAcao = 5;
    return e;
}

Rolagem::TEntradaFim jogador(int rAcao)
{
    Rolagem::TEntradaFim e;
    e.temTipo = true;
    e.tipo = u8("Teste de Força");
    e.titulo = e.tipo;
    e.jogaPersonagem = true;
    e.idCmp = QStringLiteral("5");
    e.perNome = QStringLiteral("Ana");
    e.rAcao = rAcao;
    e.resultado = u8("Teste de Força\rTeste Base: 2 + D20: 11\rResultado: 13");
    // The pending text already holds the result, as it would after a roll. The ending has to log
    // it once and not twice.
    e.pendente = e.resultado;
    return e;
}

TEST(FimRolagem, AnOpenQuestionOnlyGivesTheButtonBack)
{
    Rolagem::TEntradaFim e = jogador(3);
    e.tagBotao = 1;
    // Visibility and the debug row are switched on so that the empty results below show the open
    // question stops them too.
    e.visivel = true;
    e.depurar = true;
    e.unidades = 3;
    const Rolagem::TFimRolagem f = Rolagem::FimRolagem(e);
    EXPECT_TRUE(f.perguntaAberta);
    EXPECT_EQ(f.tag, 1);
    // The unit count comes back as it went in: a roll that waits for an answer uses up no unit.
    EXPECT_EQ(f.unidades, 3);
    EXPECT_TRUE(f.envios.isEmpty());
    EXPECT_TRUE(f.logs.isEmpty());
    EXPECT_FALSE(f.depuracao);
    EXPECT_FALSE(f.limpaNotas);
}

TEST(FimRolagem, TheMastersTrackerRollIsLoggedForTheCurrentRowOpenlyOrBehindTheScreen)
{
    Rolagem::TEntradaFim e = mestreNoRastreador();
    // The notes bring their own \r and are joined straight onto the result.
    e.notasBando = QStringLiteral("\rAtaque 1: ok");
    Rolagem::TFimRolagem f = Rolagem::FimRolagem(e);
    EXPECT_EQ(f.tag, 0);
    ASSERT_EQ(f.logs.size(), 1);
    // An open roll carries the row's name and key in the author field. A secret one leaves the
    // author empty and moves the name inside the hidden text, followed by a colon.
    EXPECT_EQ(f.logs[0], (Rolagem::TLinhaTurno{QStringLiteral("<MST>Orc</MST><PDJ>MON_3</PDJ>"),
                                      QStringLiteral("Outras Rolagens\rTotal: 7\rAtaque 1: ok")}));
    EXPECT_TRUE(f.envios.isEmpty());
    EXPECT_FALSE(f.limpaPendente) << "the tracker writes the pending text at the turn's end";
    EXPECT_TRUE(f.limpaNotas);

    e.secreto = true;
    f = Rolagem::FimRolagem(e);
    ASSERT_EQ(f.logs.size(), 1);
    EXPECT_EQ(f.logs[0], (Rolagem::TLinhaTurno{QString(), QStringLiteral("<MST>Orc: Outras Rolagens\rTotal: 7\rAtaque 1: ok</MST>")}));

    // Away from the tracker, or outside a campaign, the master's roll logs nothing.
    e.doRastreador = false;
    EXPECT_TRUE(Rolagem::FimRolagem(e).logs.isEmpty());
    e = mestreNoRastreador();
    // Campaign "0" counts as no campaign. The entry is built anew first, so that the tracker is on
    // again and this is the one condition that fails.
    e.idCmp = QStringLiteral("0");
    EXPECT_TRUE(Rolagem::FimRolagem(e).logs.isEmpty());
}

TEST(FimRolagem, KindsWithTheirOwnReportSkipTheReportButNotTheBroadcast)
{
    // These two are known by tipo, while titulo still says "Outras Rolagens". The weather case
    // below is the other way round and is known by its titulo.
    for (const char *tipo : {"Sortear um Personagem", "Iniciativa"}) {
        Rolagem::TEntradaFim e = mestreNoRastreador();
        e.tipo = QString::fromUtf8(tipo);
        e.visivel = true;
        const Rolagem::TFimRolagem f = Rolagem::FimRolagem(e);
        EXPECT_TRUE(f.logs.isEmpty()) << tipo;
        ASSERT_EQ(f.envios.size(), 1) << tipo;
        EXPECT_EQ(f.envios[0].tp, QStringLiteral("L"));
    }
    Rolagem::TEntradaFim e = jogador(3);
    e.titulo = QStringLiteral("Clima Tempo");
    EXPECT_TRUE(Rolagem::FimRolagem(e).envios.isEmpty());
}

TEST(FimRolagem, AWarbandRollRepeatsUntilItsUnitsRunOut)
{
    // Three units take three calls. The first two ask for a repeat and return no log and no order
    // to empty the notes; the third logs the result.
    Rolagem::TEntradaFim e = mestreNoRastreador();
    e.bandoAtuante = true;
    e.unidades = 3;
    int rolagens = 0;
    Rolagem::TFimRolagem f;
    do {
        ++rolagens;
        f = Rolagem::FimRolagem(e);
        // The count must be handed back to the next call. FimRolagem keeps none of its own, and
        // without this line the loop would run to its bound of ten.
        e.unidades = f.unidades;
        if (f.repetir) {
            EXPECT_TRUE(f.logs.isEmpty());
            EXPECT_FALSE(f.limpaNotas) << "the notes gather over the units";
        }
    } while (f.repetir && rolagens < 10);
    EXPECT_EQ(rolagens, 3);
    EXPECT_EQ(f.unidades, 0);
    EXPECT_EQ(f.logs.size(), 1) << "the last unit logs for all";
    EXPECT_TRUE(f.limpaNotas);
}

TEST(FimRolagem, APlayersTestGoesToTheMasterAndTheLogAndEmptiesThePendingText)
{
    Rolagem::TEntradaFim e = jogador(3);
    Rolagem::TFimRolagem f = Rolagem::FimRolagem(e);
    ASSERT_EQ(f.envios.size(), 1);
    EXPECT_EQ(f.envios[0].tp, QStringLiteral("E"));
    EXPECT_EQ(f.envios[0].dest, QStringLiteral("MST"));
    EXPECT_EQ(f.envios[0].idDest, QStringLiteral("0"));
    EXPECT_EQ(f.envios[0].idGrp, QStringLiteral("5"));
    const Canal::TComando c = Canal::TComando::Ler(f.envios[0].comando);
    EXPECT_EQ(c.Palavras(), QStringList({QStringLiteral("MSG"), QStringLiteral("#Rolagem de Ana# \r") + e.resultado}));
    // One row comes out although resultado and pendente hold the same text. The pending text can
    // then be emptied, since nothing in it is left unlogged.
    EXPECT_EQ(f.logs, QList<Rolagem::TLinhaTurno>{(Rolagem::TLinhaTurno{QStringLiteral("Ana"), e.resultado})});
    EXPECT_TRUE(f.limpaPendente);
    EXPECT_FALSE(f.pergunta);

    // Behind the screen: no author, the name inside the hidden part, the notes after it.
    e.secreto = true;
    e.notasBando = QStringLiteral("\rN");
    f = Rolagem::FimRolagem(e);
    // The player's notes stay outside the hidden part, unlike the master's secret roll, where they
    // come before the closing tag.
    EXPECT_EQ(f.logs, QList<Rolagem::TLinhaTurno>{(Rolagem::TLinhaTurno{QString(), QStringLiteral("<MST>Ana: ") + e.resultado
                                                                     + QStringLiteral("</MST>\rN")})});

    // An attack is reported by its sending; a player outside a campaign reports nothing.
    EXPECT_TRUE(Rolagem::FimRolagem(jogador(0)).envios.isEmpty());
    e = jogador(3);
    // An empty campaign id stops the report just as "0" stops the master's log.
    e.idCmp.clear();
    EXPECT_TRUE(Rolagem::FimRolagem(e).envios.isEmpty());
}

TEST(FimRolagem, WhatElseWaitedInThePendingTextIsLoggedBeforeItIsEmptied)
{
    Rolagem::TEntradaFim e = jogador(3);
    // The earlier text and the result are joined by \r, with the result last. The ending takes the
    // result off the end and logs what came before it as a row of its own, first.
    e.pendente = Rolagem::AcrescentaPendente(QStringLiteral("#Atenção# uso extra"), e.resultado);
    EXPECT_EQ(e.pendente, QStringLiteral("#Atenção# uso extra\r") + e.resultado);
    const Rolagem::TFimRolagem f = Rolagem::FimRolagem(e);
    EXPECT_EQ(f.logs, (QList<Rolagem::TLinhaTurno>{Rolagem::TLinhaTurno{QStringLiteral("Ana"), QStringLiteral("#Atenção# uso extra")},
                                          Rolagem::TLinhaTurno{QStringLiteral("Ana"), e.resultado}}));
    EXPECT_TRUE(f.limpaPendente);
    // With nothing waiting, no \r is put in front.
    EXPECT_EQ(Rolagem::AcrescentaPendente(QString(), QStringLiteral("x")), QStringLiteral("x"));
}

TEST(FimRolagem, ThePointOfferHoldsTheMessageAndAsks249)
{
    // The row without action points offers the Ponto de Fé, the others the Ponto de Ação. The
    // damage dice grow with the sum of levels: 7 gives one, 8 gives two and 15 gives three. An
    // attack offers two choices, the other rolls a single "Sim".
    struct Caso {
        int rAcao;
        int pontosAcao;
        int somaNiveis;
        const char *texto;
        const char *b1, *b2;
    };
    const Caso casos[] = {
        {3, 0, 5, "Deseja Gastar o Ponto de Fé e Somar 1d6 a Rolagem?\rResultado Atual: 13", "Sim", ""},
        {2, 2, 5, "Deseja Gastar o Ponto de Ação e Somar 1d6 a Rolagem?\rResultado Atual: 13", "Sim", ""},
        {1, 1, 7,
         "Deseja Gastar o Ponto de Ação e Somar 1d6 ao ataque ou ao 1 dano?\rAcerto Atual = 18\rDano Atual = 9\r"
         "Dano Crítico Atual = 2",
         "Acerto", "Dano"},
        {1, 1, 8, "Deseja Gastar o Ponto de Ação e Somar 1d6 ao ataque ou ao 2 dano?", "Acerto", "Dano"},
        {1, 1, 15, "Deseja Gastar o Ponto de Ação e Somar 1d6 ao ataque ou ao 3 dano?", "Acerto", "Dano"},
    };
    for (const Caso &c : casos) {
        Rolagem::TEntradaFim e = jogador(c.rAcao);
        e.ofertaPontos = true;
        e.pontosAcao = c.pontosAcao;
        e.somaNiveis = c.somaNiveis;
        // Two results stand in this text, and the offer quotes the last, 13. For an attack the
        // figures come from the tags: AC for the hit, DN for the damage and CR for the critical
        // damage.
        e.resultado = QStringLiteral("Agarrar\rResultado: 9\r<AC>18</AC><DN>9</DN><CR>2</CR>\rResultado: 13");
        const Rolagem::TFimRolagem f = Rolagem::FimRolagem(e);
        ASSERT_TRUE(f.pergunta) << c.rAcao;
        EXPECT_EQ(f.pergunta->numero, 249);
        // The last two rows of the table hold just the opening of the question, so the start is
        // compared and not the whole.
        EXPECT_TRUE(f.pergunta->texto.startsWith(u8(c.texto))) << f.pergunta->texto.toStdString();
        EXPECT_EQ(f.pergunta->botao1, u8(c.b1));
        EXPECT_EQ(f.pergunta->botao2, u8(c.b2));
        EXPECT_EQ(f.pergunta->botao3, u8("Não"));
        // The finished command travels with the question, behind the \" $ $\" prefix, so the
        // message can be sent once the answer is known without being built again.
        EXPECT_EQ(f.pergunta->tagString,
                  QStringLiteral(" $ $")
                      + Canal::TComando{QStringLiteral("MSG")}.AddCampo(QStringLiteral("#Rolagem de Ana# \r") + e.resultado).Texto());
        EXPECT_TRUE(f.limpaOferta);
        EXPECT_TRUE(f.envios.isEmpty()) << "the message waits for the answer";
        EXPECT_TRUE(f.logs.isEmpty());
        // The pending text must stay, because nothing of it has been logged yet.
        EXPECT_FALSE(f.limpaPendente);
    }
    // No critical damage: no critical line. "Outros" rolls are never offered.
    Rolagem::TEntradaFim e = jogador(1);
    e.ofertaPontos = true;
    e.pontosAcao = 1;
    e.resultado = QStringLiteral("<AC>18</AC><DN>9</DN><CR>0</CR>");
    // A CR of 0 counts as no critical damage, although the tag is there.
    EXPECT_FALSE(Rolagem::FimRolagem(e).pergunta->texto.contains(u8("Crítico")));
    e = jogador(5);
    e.ofertaPontos = true;
    e.pontosAcao = 1;
    EXPECT_FALSE(Rolagem::FimRolagem(e).pergunta);
    // With no question to wait for, the same call sends the report at once.
    EXPECT_EQ(Rolagem::FimRolagem(e).envios.size(), 1);
}

TEST(FimRolagem, OnlyTheMasterBroadcastsAVisibleRoll)
{
    Rolagem::TEntradaFim e = mestreNoRastreador();
    e.visivel = true;
    // The bar and the tag in the notes must reach the group as plain text. They come back inside
    // the third word, joined to the result.
    e.notasBando = QStringLiteral("\r<b>|x");
    Rolagem::TFimRolagem f = Rolagem::FimRolagem(e);
    ASSERT_EQ(f.envios.size(), 1);
    EXPECT_EQ(f.envios[0].tp, QStringLiteral("L"));
    EXPECT_EQ(f.envios[0].dest, QStringLiteral("GRP"));
    EXPECT_TRUE(f.envios[0].idDest.isEmpty());
    const Canal::TComando c = Canal::TComando::Ler(f.envios[0].comando);
    // ALL comes before MSG in a group send, so the text is the third word here and the second in a
    // message to the master.
    EXPECT_EQ(c.Palavras(), QStringList({QStringLiteral("ALL"), QStringLiteral("MSG"), e.resultado + e.notasBando}));

    // A player's copy sends its result to the master alone: the server takes group sends
    // only from the master.
    e = jogador(3);
    // The flag is set on the player's side too, and the one send that results is the usual report.
    e.visivel = true;
    f = Rolagem::FimRolagem(e);
    ASSERT_EQ(f.envios.size(), 1);
    EXPECT_EQ(f.envios[0].dest, QStringLiteral("MST"));
}

TEST(FimRolagem, ThePlayersNameIsOneEscapedValue)
{
    Rolagem::TEntradaFim e = jogador(3);
    e.perNome = QStringLiteral("Ana|ALL|NEW|");
    const Rolagem::TFimRolagem f = Rolagem::FimRolagem(e);
    ASSERT_EQ(f.envios.size(), 1);
    const Canal::TComando c = Canal::TComando::Ler(f.envios[0].comando);
    // Unescaped bars in the name would split the text into more words than these two.
    EXPECT_EQ(c.Palavras().size(), 2);
    EXPECT_EQ(c.Palavras()[0], QStringLiteral("MSG"));
}

TEST(FimRolagem, TheDebugRowFollowsTheSwitch)
{
    Rolagem::TEntradaFim e = mestreNoRastreador();
    // The same entry is used with the switch off and then on, so the switch alone makes the
    // difference.
    EXPECT_FALSE(Rolagem::FimRolagem(e).depuracao);
    e.depurar = true;
    EXPECT_TRUE(Rolagem::FimRolagem(e).depuracao);
}

}

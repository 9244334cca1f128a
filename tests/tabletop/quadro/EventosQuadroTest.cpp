// The events layer on the master's board, as numbers: the sound's address and count, the
// names of unnamed events, a player meeting an event, who may switch one off, and the trap
// and door flow with the questions, rolls and end it reaches.
#include "EventosQuadro.h"

#include <gtest/gtest.h>

namespace {

// An event grid row: state, name, kind, rule, recipients, message, sound, for, repeats,
// kind data, met-by list.
struct TLinhaEventos {
    // The defaults make an active, unnamed message with no sound and rule 3, so a test names only
    // what matters to it. Designated initialisers must follow the order of declaration, so moving
    // a field here can break the calls below.
    const char *tipo = "0";
    const char *desativa = "3";
    const char *dados = "";
    const char *som = "Nenhum";
    const char *somPara = "1";
    const char *repete = "0";
    const char *alerta = "1";
    const char *mensagem = "";
    const char *encontrados = "";
    const char *nome = "";
    const char *estado = "Ativo";
};

// Appends one row and returns its index. Only eleven of the eighteen columns are filled; size,
// position, rotation, shape and the stop mark stay empty.
int AdicionaEventos(TGradeCamada &g, const TLinhaEventos &e)
{
    const int r = g.Adiciona();
    g.SetCelula(r, ColEvento::Estado, QString::fromUtf8(e.estado));
    g.SetCelula(r, ColEvento::Nome, QString::fromUtf8(e.nome));
    g.SetCelula(r, ColEvento::Tipo, QString::fromUtf8(e.tipo));
    g.SetCelula(r, ColEvento::Desativa, QString::fromUtf8(e.desativa));
    g.SetCelula(r, ColEvento::Alerta, QString::fromUtf8(e.alerta));
    g.SetCelula(r, ColEvento::Mensagem, QString::fromUtf8(e.mensagem));
    g.SetCelula(r, ColEvento::Som, QString::fromUtf8(e.som));
    g.SetCelula(r, ColEvento::SomPara, QString::fromUtf8(e.somPara));
    g.SetCelula(r, ColEvento::Repete, QString::fromUtf8(e.repete));
    g.SetCelula(r, ColEvento::Dados1, QString::fromUtf8(e.dados));
    g.SetCelula(r, ColEvento::Dados2, QString::fromUtf8(e.encontrados));
    return r;
}

// The flow functions take a row as a plain list, so this fills a scratch grid and copies its
// cells. That way the columns stay where ColEvento puts them.
QStringList LinhaEventos(const TLinhaEventos &e)
{
    TGradeCamada g(ColEvento::Total);
    AdicionaEventos(g, e);
    QStringList l;
    for (int c = 0; c < ColEvento::Total; ++c)
        l << g.Celula(0, c);
    return l;
}

const QString BaseEventos = QStringLiteral("https://arquivos.exemplo/loja/");

} // namespace

// PedidoSom splits "name|count|" and looks the name up in the list exactly as written, so "chuva
// forte" in lower case is refused. A refused name gives an empty address and 0 plays. For a listed
// name the count is held between 1 and 99: empty or 0 becomes 1, and 5000 or a number too long for
// an int becomes 99. Only the digits count, so "3x" is 3 and "-4" is 4.
TEST(EventosQuadro, SoundAddressComesOnlyFromTheListAndTheCountIsCapped)
{
    const struct {
        const char *nmRep;
        const char *endereco;
        int vezes;
    } casos[] = {
        {"Chuva Forte|1|", "https://arquivos.exemplo/loja/Efeitos/chuvaforte.mp3", 1},
        {"Explosão próximo|3x|", "https://arquivos.exemplo/loja/Efeitos/explosaoproximo.mp3", 3},
        {"Maquina 07|99|", "https://arquivos.exemplo/loja/Efeitos/maquina07.mp3", 99},
        {"Chuva|5000|", "https://arquivos.exemplo/loja/Efeitos/chuva.mp3", 99},
        {"Chuva|99999999999999999999|", "https://arquivos.exemplo/loja/Efeitos/chuva.mp3", 99},
        {"Chuva||", "https://arquivos.exemplo/loja/Efeitos/chuva.mp3", 1},
        {"Chuva|0|", "https://arquivos.exemplo/loja/Efeitos/chuva.mp3", 1},
        {"Chuva|-4|", "https://arquivos.exemplo/loja/Efeitos/chuva.mp3", 4},
        {"Trovão Inventado|2|", "", 0},
        {"../x|2|", "", 0},
        {"chuva forte|2|", "", 0},
        {"Nenhum|1|", "", 0},
    };
    for (const auto &c : casos) {
        const Eventos::TPedidoSom p = Eventos::PedidoSom(QString::fromUtf8(c.nmRep), BaseEventos);
        EXPECT_EQ(p.endereco, QString::fromUtf8(c.endereco)) << c.nmRep;
        EXPECT_EQ(p.vezes, c.vezes) << c.nmRep;
    }
    // Without a base there is no address, even for a listed sound.
    EXPECT_TRUE(Eventos::PedidoSom(QStringLiteral("Chuva|1|"), QString()).endereco.isEmpty());
    EXPECT_EQ(Eventos::Sons().size(), 147);
    EXPECT_EQ(Eventos::Sons().first(), QStringLiteral("Avalanche"));
    EXPECT_EQ(Eventos::Sons().last(), QStringLiteral("Zumbis 04"));
    // The file name is the listed name in lower case without accents or spaces; the hyphen stays,
    // so " - " shrinks to "-".
    EXPECT_EQ(Eventos::ArquivoSom(QStringLiteral("Suspense - Respiração forte da criatura")),
              QStringLiteral("suspense-respiracaofortedacriatura.mp3"));
    // The sounds the server ships are named from the list.
    const struct {
        const char *nome, *arquivo;
    } enviados[] = {{"Explosão", "explosao.mp3"},
                    {"Tiro ou canhão", "tirooucanhao.mp3"},
                    {"Tiro metralhadora", "tirometralhadora.mp3"},
                    {"Suspense - Passos 01", "suspense-passos01.mp3"}};
    // Both checks are needed: a file name that fits is of no use if the sound is missing from the
    // list, since PedidoSom would refuse it.
    for (const auto &e : enviados) {
        EXPECT_TRUE(Eventos::Sons().contains(QString::fromUtf8(e.nome))) << e.nome;
        EXPECT_EQ(Eventos::ArquivoSom(QString::fromUtf8(e.nome)), QString::fromLatin1(e.arquivo));
    }
}

// Each kind has its own counter, which also advances on rows that already have a name: "Porta do
// Cofre" is the second door, so the next unnamed one becomes Porta (3). A message with a sound is
// called Som but shares the counter of the messages, which gives Mensagem (1), Som (2), Mensagem
// (3). The sound's name follows the number, hence the trailing space when there is none.
TEST(EventosQuadro, UnnamedEventsAreNamedByKindInGridOrder)
{
    TGradeCamada g(ColEvento::Total);
    AdicionaEventos(g, {});
    AdicionaEventos(g, {.som = "Chuva"});
    AdicionaEventos(g, {.tipo = "3"});
    AdicionaEventos(g, {});
    AdicionaEventos(g, {.tipo = "3", .nome = "Porta do Cofre"});
    AdicionaEventos(g, {.tipo = "3"});
    AdicionaEventos(g, {.tipo = "1"});
    AdicionaEventos(g, {.tipo = "2", .encontrados = "4,7", .estado = "Inativo"});
    AdicionaEventos(g, {.encontrados = "4"});
    Eventos::PreparaGravacao(g, true);
    const QStringList nomes = {QStringLiteral("Mensagem (1) "), QStringLiteral("Som (2) Chuva"),
                               QStringLiteral("Porta (1) "), QStringLiteral("Mensagem (3) "),
                               QStringLiteral("Porta do Cofre"), QStringLiteral("Porta (3) "),
                               QStringLiteral("Armadilha (1) "), QStringLiteral("Portal (1) "),
                               QStringLiteral("Mensagem (4) ")};
    for (int r = 0; r < g.Linhas(); ++r)
        EXPECT_EQ(g.Celula(r, ColEvento::Nome), nomes[r]) << r;
    // Saving with the panel open empties only the active rows' met-by lists.
    EXPECT_EQ(g.Celula(7, ColEvento::Dados2), QStringLiteral("4,7"));
    EXPECT_EQ(g.Celula(8, ColEvento::Dados2), QString());

    // With the panel closed the active row keeps its met-by list, so a save during play does not
    // forget who met the event.
    TGradeCamada fechado(ColEvento::Total);
    AdicionaEventos(fechado, {.encontrados = "4"});
    Eventos::PreparaGravacao(fechado, false);
    EXPECT_EQ(fechado.Celula(0, ColEvento::Dados2), QStringLiteral("4"));
}

TEST(EventosQuadro, AMeetingMarksThePlayerAndRuleTwoWaitsForEveryPlayer)
{
    // Rule 2 switches the event off only once both of these ids are in its met-by list: 7 alone
    // leaves it active, and 4 completes the list.
    const QStringList jogadores = {QStringLiteral("4"), QStringLiteral("7")};
    TGradeCamada g(ColEvento::Total);
    AdicionaEventos(g, {.tipo = "1", .desativa = "2", .dados = "15;20;2;D6;0;REF;14;Reduz;", .som = "Chuva",
                        .repete = "3", .mensagem = "Um clique sob seus pés"});
    Eventos::TEncontro e = Eventos::Encontro(g, QStringLiteral("0"), QStringLiteral("7"), true, true, jogadores);
    ASSERT_FALSE(e.ignora);
    EXPECT_FALSE(e.desativa);
    // State 1 is where a trap's flow begins; a door gets 11 further down. The same numbers are the
    // starting states in the flow table below.
    EXPECT_EQ(e.estado, 1);
    EXPECT_EQ(e.som, QStringLiteral("Chuva"));
    // The repeats come on top of the first play: 3 stored gives 4.
    EXPECT_EQ(e.repeticoes, 4);
    EXPECT_EQ(e.mensagem, QStringLiteral("Um clique sob seus pés"));
    EXPECT_EQ(g.Celula(0, ColEvento::Estado), QStringLiteral("Ativo"));
    e = Eventos::Encontro(g, QStringLiteral("0"), QStringLiteral("4"), true, true, jogadores);
    EXPECT_TRUE(e.desativa);
    // Player 7 was marked first, yet the list reads 4,7: the ids are kept in order, not in the
    // sequence of the meetings.
    EXPECT_EQ(g.Celula(0, ColEvento::Dados2), QStringLiteral("4,7"));
    EXPECT_EQ(g.Celula(0, ColEvento::Estado), QStringLiteral("Inativo"));

    // A door starts its own flow; the sound for everybody and a message for the players stay
    // off the master's board.
    AdicionaEventos(g, {.tipo = "3", .desativa = "0", .som = "Chuva", .somPara = "0", .alerta = "3",
                        .mensagem = "Range"});
    e = Eventos::Encontro(g, QStringLiteral("1"), QStringLiteral("4"), true, true, jogadores);
    EXPECT_EQ(e.estado, 11);
    EXPECT_TRUE(e.som.isEmpty());
    EXPECT_TRUE(e.mensagem.isEmpty());
    EXPECT_FALSE(e.desativa);

    // Rule one: the player's board already told the others; a message or a portal is off
    // here too (the next save keeps it off), a trap or a door waits for its flow's end.
    const struct {
        const char *tipo, *estado;
    } primeiro[] = {{"0", "Inativo"}, {"2", "Inativo"}, {"1", "Ativo"}, {"3", "Ativo"}};
    for (const auto &c : primeiro) {
        // Every kind gets a fresh row, since a message or portal row is already off after its
        // meeting.
        const int r = AdicionaEventos(g, {.tipo = c.tipo, .desativa = "1"});
        e = Eventos::Encontro(g, QString::number(r), QStringLiteral("7"), true, true, jogadores);
        // The flag stays false even where the cell turns to Inativo, so a caller cannot read the
        // row's state from it.
        EXPECT_FALSE(e.desativa) << c.tipo;
        EXPECT_EQ(g.Celula(r, ColEvento::Estado), QString::fromLatin1(c.estado)) << c.tipo;
    }
}

TEST(EventosQuadro, MeetingsNotTheSendersOrOffTheBoardAreIgnored)
{
    const QStringList jogadores = {QStringLiteral("4"), QStringLiteral("7")};
    TGradeCamada g(ColEvento::Total);
    AdicionaEventos(g, {.desativa = "1"});
    AdicionaEventos(g, {.estado = "Inativo"});
    // Each case breaks one condition and keeps the others good, so a check that is dropped shows
    // up as its own failure. Row 0 is active and row 1 is already off.
    const struct {
        const char *linha, *id;
        bool dono, token;
    } casos[] = {
        {"0", "7", false, true}, // another player's character
        {"0", "7", true, false}, // no token on the board
        {"5", "7", true, true},  // no such row
        {"x", "7", true, true},  {"-1", "7", true, true}, {"0", "", true, true},
        {"1", "7", true, true},  // already switched off
    };
    for (const auto &c : casos) {
        EXPECT_TRUE(Eventos::Encontro(g, QString::fromUtf8(c.linha), QString::fromUtf8(c.id), c.dono, c.token,
                                      jogadores).ignora)
            << c.linha << ' ' << c.id;
    }
    // An ignored meeting must leave no mark, or it would count later towards a rule that waits for
    // all the players.
    EXPECT_TRUE(g.Celula(0, ColEvento::Dados2).isEmpty());
}

TEST(EventosQuadro, APlayersSwitchOffCountsOnlyForRuleOne)
{
    TGradeCamada g(ColEvento::Total);
    // The rows are added in rule order, so row n carries rule n in the checks below.
    for (const char *regra : {"0", "1", "2", "3"})
        AdicionaEventos(g, {.desativa = regra});
    // With true, the master's side, the rule does not matter; with false only rule 1 passes. A row
    // outside the grid is refused for both.
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(Eventos::OffAceito(g, n, true)) << n;
    EXPECT_FALSE(Eventos::OffAceito(g, 0, false));
    EXPECT_TRUE(Eventos::OffAceito(g, 1, false));
    EXPECT_FALSE(Eventos::OffAceito(g, 2, false));
    EXPECT_FALSE(Eventos::OffAceito(g, 3, false));
    EXPECT_FALSE(Eventos::OffAceito(g, 4, true));
    EXPECT_FALSE(Eventos::OffAceito(g, -1, true));
    EXPECT_TRUE(Eventos::TodosMarcados(QStringLiteral("12,4,7"), {QStringLiteral("4"), QStringLiteral("7")}));
    // Ids are compared whole: the 4 inside 14 does not mark player 4.
    EXPECT_FALSE(Eventos::TodosMarcados(QStringLiteral("14,7"), {QStringLiteral("4"), QStringLiteral("7")}));
    // With no players the answer is false, although a plain loop over an empty list would find
    // nobody missing and say true.
    EXPECT_FALSE(Eventos::TodosMarcados(QStringLiteral("4"), {}));
}

namespace {

// Walks a flow answering the questions in order ('S' yes, 'N' no) and standing in for the
// dice form at each roll (the next odd state, then the resume); the steps as text.
QStringList PercorreEventos(const QStringList &linha, int inicio, const QString &respostas, int &estado)
{
    // The flow works on the caller's state through this pointer. That is how the roll branch below
    // can move it on from outside, as the dice form would.
    Eventos::TFluxo f(&estado);
    // Event 0 and token 3 are remembered here, which lets the later calls pass -2, -2 to resume
    // them.
    f.Inicia(0, 3, inicio);
    QStringList passos;
    Eventos::TPasso p = f.Armadilha(0, 3, linha, QStringLiteral("Lia"));
    int i = 0;
    // The cap ends a flow that goes round in circles, so the test fails on its steps instead of
    // hanging.
    for (int guarda = 0; guarda < 30; ++guarda) {
        if (p.tipo == Eventos::TPasso::Pergunta) {
            passos << QStringLiteral("? ") + p.texto;
            // Questions beyond the given answers count as no. The case with the single answer "S"
            // relies on this to decline the damage question.
            const QChar r = i < respostas.size() ? respostas.at(i) : QLatin1Char('N');
            ++i;
            // An answer only moves the state; the next step comes from the call to Armadilha at
            // the end of the loop.
            r == QLatin1Char('S') ? f.Sim() : f.Nao();
        } else if (p.tipo == Eventos::TPasso::Rolagem) {
            passos << QStringLiteral("# ") + p.teste + QLatin1Char(' ') + QString::number(p.cd) +
                          (p.desliga ? QStringLiteral(" desliga") : QString());
            ++estado;
        } else {
            // A flow that stops with no step leaves the loop without writing "fim", so it cannot
            // pass for one that reached its end.
            if (p.tipo == Eventos::TPasso::Fim)
                passos << QStringLiteral("fim") + (p.desliga ? QStringLiteral(" desliga") : QString());
            break;
        }
        p = f.Armadilha(-2, -2, linha, QStringLiteral("Lia"));
    }
    return passos;
}

} // namespace

TEST(EventosQuadro, EveryTrapAndDoorFlowReachesItsEnd)
{
    const QString procurar = QStringLiteral(
        "? Lia ou algum Personagem próximo terá direito a um teste de procurar para localizar e desarmar a armadilha?");
    const QString operar = QStringLiteral("? Lia ou algum Personagem próximo localizou e terá direito a um teste de "
                                          "Operar Mecanismo ou outra forma de desarmar a armadilha?");
    const QString dano = QStringLiteral("? A Armadilha Continua ativa e pode causar dano?");
    const QString abrir = QStringLiteral("? Lia ou algum Personagem próximo Fará um teste de Abrir Fechadura?");
    const QString arrombar = QStringLiteral("? Lia ou algum Personagem Fará um teste de Arrombar?");
    const QString aberta = QStringLiteral("? Lia Alguém obteve sucesso e a porta será Aberta e o Evento desativado?");
    // A difficulty of 0 or a missing one skips its question and roll: "0;20;..." starts at the
    // disarm question, and a door without data asks only whether it opens. A trap carries the
    // switch-off mark on its damage roll, a door on its end, and in both only after a yes. An
    // answered roll does not skip what follows, so the damage question comes after the disarm roll
    // too.
    const struct {
        const char *tipo, *dados, *respostas;
        int inicio;
        QStringList passos;
    } casos[] = {
        {"1", "15;20;2;D6;0;REF;14;Reduz;", "SSS", 1,
         {procurar, QStringLiteral("# Teste de Procurar 15"), operar, QStringLiteral("# Teste de Operar Mecanismo 20"),
          dano, QStringLiteral("# AE_Dano Extra 14 desliga"), QStringLiteral("fim")}},
        {"1", "15;20;2;D6;0;REF;14;Reduz;", "NNN", 1, {procurar, operar, dano, QStringLiteral("fim")}},
        {"1", "0;20;2;D6;0;REF;14;Reduz;", "S", 1,
         {operar, QStringLiteral("# Teste de Operar Mecanismo 20"), dano, QStringLiteral("fim")}},
        // No disarm DC: the damage question still comes, so the flow ends.
        {"1", "15;0;2;D6;0;REF;14;Reduz;", "SS", 1,
         {procurar, QStringLiteral("# Teste de Procurar 15"), dano, QStringLiteral("# AE_Dano Extra 14 desliga"),
          QStringLiteral("fim")}},
        {"1", "0;0;1;D4;0;FORT;12;Anula;", "N", 1, {dano, QStringLiteral("fim")}},
        {"3", "18;22;", "SSS", 11,
         {abrir, QStringLiteral("# Teste de Abrir Fechadura 18"), arrombar, QStringLiteral("# Teste de Força 22"),
          aberta, QStringLiteral("fim desliga")}},
        {"3", "18;22;", "NNN", 11, {abrir, arrombar, aberta, QStringLiteral("fim")}},
        {"3", "", "S", 11, {aberta, QStringLiteral("fim desliga")}},
    };
    for (const auto &c : casos) {
        int estado = 0;
        const QStringList linha = LinhaEventos({.tipo = c.tipo, .dados = c.dados});
        // Joined into one text each, so a failure prints readable steps line by line.
        EXPECT_EQ(PercorreEventos(linha, c.inicio, QString::fromUtf8(c.respostas), estado).join(u'\n').toStdString(),
                  c.passos.join(u'\n').toStdString())
            << c.tipo << ' ' << c.dados << ' ' << c.respostas;
        // The end puts the state back to 0, leaving nothing for a later call to resume.
        EXPECT_EQ(estado, 0);
    }
}

TEST(EventosQuadro, TheFlowResumesOnlyWhatItRemembersAndAnswersOnlyItsQuestions)
{
    int estado = 0;
    Eventos::TFluxo f(&estado);
    const QStringList linha = LinhaEventos({.tipo = "1", .dados = "15;20;2;D6;0;REF;14;Reduz;"});
    // Nothing has been started, so there is nothing to resume; an event of -1 gives no step
    // either.
    EXPECT_EQ(f.Armadilha(-2, -2, linha, QString()).tipo, Eventos::TPasso::Nada);
    EXPECT_EQ(f.Armadilha(-1, 2, linha, QString()).tipo, Eventos::TPasso::Nada);
    // State 2 is the roll after the trap's first question. No question is open there, so the yes
    // and the no that follow must leave the state alone.
    f.Inicia(4, 2, 2);
    f.Sim();
    f.Nao();
    EXPECT_EQ(estado, 2);
    const Eventos::TPasso p = f.Armadilha(-2, -2, linha, QString());
    EXPECT_EQ(p.tipo, Eventos::TPasso::Rolagem);
    // The resume kept the event and token given to Inicia; the -2 arguments did not overwrite
    // them.
    EXPECT_EQ(f.evento, 4);
    EXPECT_EQ(f.token, 2);

    // Valor finds a box's part of the kind data by the name of its control: in "15;20;2;D6;..."
    // EdtCD02 is the second part, 20. An unknown name gives empty text.
    const struct {
        const char *controle, *valor;
    } valores[] = {{"EdtCD01", "15"}, {"EdtCD02", "20"}, {"EdtDnQ", "2"}, {"CmbDnD", "D6"}, {"EdtDnS", "0"},
                   {"CmbTst", "REF"}, {"EdtCD", "14"},  {"CmbEFT", "Reduz"}, {"EdtX", ""}};
    for (const auto &v : valores)
        EXPECT_EQ(Eventos::TFluxo::Valor(linha, QString::fromUtf8(v.controle)), QString::fromUtf8(v.valor)) << v.controle;
    const QStringList porta = LinhaEventos({.tipo = "3", .dados = "18;22;"});
    EXPECT_EQ(Eventos::TFluxo::Valor(porta, QStringLiteral("EdtCD01")), QStringLiteral("18"));
    EXPECT_EQ(Eventos::TFluxo::Valor(porta, QStringLiteral("EdtCD02")), QStringLiteral("22"));
    // A door's data has only the two difficulties, so the trap's other boxes are empty for it.
    EXPECT_EQ(Eventos::TFluxo::Valor(porta, QStringLiteral("CmbTst")), QString());
}

// The editor's inputs written into a row: the kind data of each kind (trap with its eight
// values, portal with and without "<VER>", door, message), quotes and commas stripped, the
// met-by list kept, and read back into the same inputs.
TEST(EventosQuadro, TheEditorsInputsMakeTheRowAndItsKindDataAndReadBack)
{
    // The table sets only the inputs that belong to each kind. Empty trap boxes are filled with
    // defaults, so the data still has eight parts. Portal targets are divided by the grade of 30:
    // 300 gives 10,00, and "x" counts as 0. A message drops the difficulty it was given.
    const struct {
        const char *nome;
        int tipo;
        Eventos::TCaixasEvento c;
        const char *dados;
    } casos[] = {
        {"trap", 1, {.cd01 = "15", .cd02 = "20", .dnQ = "2", .dnD = "D6", .dnS = "0", .tst = "REF", .cd = "14",
                     .eft = "Reduz"}, "15;20;2;D6;0;REF;14;Reduz;"},
        {"trap with empty boxes", 1, {}, "0;0;0;D6;0;FORT;0;Anula;"},
        {"visible portal", 2, {.xFim = "300", .yFim = "120", .visivel = true}, "10,00;4,00;<VER>"},
        {"hidden portal", 2, {.xFim = "45", .yFim = "x"}, "1,50;0,00;"},
        {"door", 3, {.cd01 = "18", .cd02 = "22"}, "18;22;"},
        {"message", 0, {.cd01 = "18"}, ""},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nome);
        TGradeCamada g(ColEvento::Total);
        const int r = AdicionaEventos(g, {.encontrados = "7,9"});
        Eventos::TCaixasEvento c = k.c;
        // These inputs are the same for all kinds, so one expected row serves every case, apart
        // from the kind and its data.
        c.tipo = k.tipo;
        c.nome = QStringLiteral("O \"poço\", fundo");
        c.mensagem = QStringLiteral("Cuidado, 'ali'");
        c.largura = QStringLiteral("60");
        c.altura = QStringLiteral("45");
        c.x = QStringLiteral("90");
        c.y = QStringLiteral("30");
        // The rotation is brought below a full turn: 725 - 2 * 360 = 5.
        c.rotacao = QStringLiteral("725");
        c.forma = 2;
        c.desativa = 1;
        c.alerta = 2;
        c.parar = true;
        c.som = QStringLiteral("Chuva Forte");
        c.somPara = 0;
        c.repete = 6;
        Eventos::EditaEvento(g, r, c, 30);
        QStringList linha;
        for (int col = 0; col < ColEvento::Total; ++col)
            linha << g.Celula(r, col);
        // Pixels become squares with two decimals: 60 / 30 = 2,00 and 45 / 30 = 1,50. The commas
        // inside these numbers belong to the format; the ones typed into the name and message are
        // removed.
        EXPECT_EQ(linha, (QStringList{"Ativo", "O poço fundo", "2,00", "1,50", "3,00", "1,00", QString::number(k.tipo),
                                      "1", "2", "Cuidado ali", "1", "Chuva Forte", "0", "6",
                                      QString::fromUtf8(k.dados), "7,9", "5", "2"}));
        // Reading back multiplies by the same grade, 2,00 * 30 = 60. Both calls must be given the
        // same one, or the sizes change with each edit.
        const Eventos::TCaixasEvento volta = Eventos::CaixasEvento(g, r, 30);
        EXPECT_EQ(volta.largura, QStringLiteral("60"));
        EXPECT_EQ(volta.x, QStringLiteral("90"));
        EXPECT_EQ(volta.forma, 2);
        EXPECT_EQ(volta.desativa, 1);
        EXPECT_EQ(volta.som, QStringLiteral("Chuva Forte"));
        EXPECT_EQ(Eventos::DadosEvento(volta, 30), QString::fromUtf8(k.dados)) << "read back, written the same";
    }
}

// A row never edited keeps rule "3" while no choice shows; "Ativo" changed reports the
// switch once; a sound off the list is stored as none; outside the grid nothing is written.
TEST(EventosQuadro, AnEditKeepsRuleThreeReportsTheSwitchAndStoresOnlyListedSounds)
{
    TGradeCamada g(ColEvento::Total);
    const int r = AdicionaEventos(g, {});
    // Rule 3 has no choice in the editor, so it reads as -1, and writing -1 leaves the stored 3 in
    // place.
    Eventos::TCaixasEvento c = Eventos::CaixasEvento(g, r, 30);
    EXPECT_EQ(c.desativa, -1);
    EXPECT_TRUE(c.ativo);
    c.som = QStringLiteral("../x");
    EXPECT_EQ(Eventos::EditaEvento(g, r, c, 30).liga, 0);
    EXPECT_EQ(g.Celula(r, ColEvento::Desativa), QStringLiteral("3"));
    EXPECT_EQ(g.Celula(r, ColEvento::Som), QStringLiteral("Nenhum"));
    c.ativo = false;
    // liga compares the box with the state stored in the row: -1 for just switched off, 1 for just
    // switched on, 0 for no change. The same inputs sent again therefore report 0, since the first
    // call has already written Inativo.
    EXPECT_EQ(Eventos::EditaEvento(g, r, c, 30).liga, -1);
    EXPECT_EQ(g.Celula(r, ColEvento::Estado), QStringLiteral("Inativo"));
    EXPECT_EQ(Eventos::EditaEvento(g, r, c, 30).liga, 0);
    c.ativo = true;
    EXPECT_EQ(Eventos::EditaEvento(g, r, c, 30).liga, 1);
    // Row 4 does not exist. The edit reports no switch and does not add rows to make room.
    EXPECT_EQ(Eventos::EditaEvento(g, 4, c, 30).liga, 0);
    EXPECT_EQ(g.Linhas(), 1);
}

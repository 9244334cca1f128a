// The actions form's decisions as plain functions: who owns the list and what the strip
// offers, the strip sizes, where closing goes back to, the category table, the dice
// form's opening mode, whose turn ends and the target grid.
#include "Alvos.h"
#include "RegrasFrmAcoes.h"
#include "ServicoAcoes.h"

#include <gtest/gtest.h>

namespace {

// Both ends are included, so Faixa(1, 10) gives the ten boxes 1 to 10. When de is greater than ate
// the loop doesn't run and the set comes back empty.
QSet<int> Faixa(int de, int ate)
{
    QSet<int> r;
    for (int i = de; i <= ate; ++i)
        r.insert(i);
    return r;
}

TEST(FrmAcoesDono, TrackerShowsOnlyItsOwnBoxesAndActsForTheCombatant)
{
    // The calling form arrives in a comma list with a space before it and in lower case, and it
    // must still be taken for the tracker, so the match can't depend on spacing or case.
    const FrmAcoesRegras::TDono d = FrmAcoesRegras::Dono(QStringLiteral("FrmAcoes, frmini"), QStringLiteral("12"), QStringLiteral("MON_7"),
                         QStringLiteral("3"));
    EXPECT_EQ(d.modo, QStringLiteral("M"));
    EXPECT_EQ(d.chave, QStringLiteral("MON_7"));
    // The tracker drops the character id it was given: "12" goes in and "0" comes out, while the
    // combatant's key MON_7 becomes the owner.
    EXPECT_EQ(d.idPersonagem, QStringLiteral("0"));
    EXPECT_EQ(d.caixas, (QSet<int>{13, 14}));
}

TEST(FrmAcoesDono, SheetShapesAndAlliesByCampaign)
{
    // The campanha field is checked twice below, as regrasCampanha and through the two extra boxes
    // 11 and 12, so a row can't pass with the flag and the boxes disagreeing.
    struct Caso {
        const char *cfn, *cmp, *modo, *chave;
        bool campanha;
    };
    // A campaign counts when its id is a whole number above zero. "3" does; "0", an empty id, "-2"
    // and "3 or 1=1" don't, the last because the text is judged whole and not read up to its
    // leading 3. The final row has no calling form: mode and key come back empty, yet the campaign
    // still counts.
    const Caso casos[] = {
        {"FrmFichas", "3", "P", "PDJ_12", true},
        {"FrmFormas", "3", "P", "PDJ_12", true},
        {"FrmAliados", "3", "M", "ALI_4", true},
        {"FrmFichas", "0", "P", "PDJ_12", false},
        {"FrmFichas", "", "P", "PDJ_12", false},
        {"FrmFichas", "3 or 1=1", "P", "PDJ_12", false},
        {"FrmFichas", "-2", "P", "PDJ_12", false},
        {"", "3", "", "", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.cfn) + " / " + c.cmp);
        const FrmAcoesRegras::TDono d = FrmAcoesRegras::Dono(QString::fromUtf8(c.cfn), QStringLiteral("12"), QStringLiteral("ALI_4"),
                             QString::fromUtf8(c.cmp));
        EXPECT_EQ(d.modo, QString::fromUtf8(c.modo));
        EXPECT_EQ(d.chave, QString::fromUtf8(c.chave));
        // Unlike the tracker case, the character id passes through unchanged, even for an ally
        // whose key is ALI_4 and for the row with no calling form.
        EXPECT_EQ(d.idPersonagem, QStringLiteral("12"));
        EXPECT_EQ(d.regrasCampanha, c.campanha);
        // The base is boxes 1 to 10 plus 13 and 14, twelve in all; a campaign adds 11 and 12 and
        // makes it fourteen. Comparing whole sets also catches a box that shouldn't be offered.
        QSet<int> esperadas = Faixa(1, 10) + QSet<int>{13, 14};
        if (c.campanha)
            esperadas += QSet<int>{11, 12};
        EXPECT_EQ(d.caixas, esperadas);
    }
}

TEST(FrmAcoesDono, TurnEndBoxFollowsTheCallingForm)
{
    // Inputs that don't count are set against the expected answer: the tracker shows the box on
    // its caption with both flags false, and hides it on "Iniciar" with both true.
    const QString proximo = QStringLiteral("Próximo");
    EXPECT_TRUE(FrmAcoesRegras::FimTurnoVisivel(QStringLiteral("FrmINI"), proximo, false, false));
    EXPECT_FALSE(FrmAcoesRegras::FimTurnoVisivel(QStringLiteral("FrmINI"), QStringLiteral("Iniciar"), true, true));
    EXPECT_TRUE(FrmAcoesRegras::FimTurnoVisivel(QStringLiteral("FrmFichas"), QString(), true, false));
    // Neither the caption nor the ally flag, the fourth argument, brings the box up for a shape.
    EXPECT_FALSE(FrmAcoesRegras::FimTurnoVisivel(QStringLiteral("FrmFormas"), proximo, false, true));
    EXPECT_TRUE(FrmAcoesRegras::FimTurnoVisivel(QStringLiteral("FrmAliados"), QString(), false, true));
    EXPECT_FALSE(FrmAcoesRegras::FimTurnoVisivel(QStringLiteral("FrmAliados"), QString(), true, false));
}

TEST(FrmAcoesFaixa, SizesAndHeightRule)
{
    struct Caso {
        double largura, expandido, reduzido;
    };
    // Both sizes take 70 off the width and share out the rest, by 13 expanded and by 15 reduced,
    // with 70 as the ceiling. At 1000 the expanded size would be 930 / 13, about 71.5, so it is
    // capped, while 930 / 15 gives 62. At 1366 the reduced size would be 86.4, so both stop at 70.
    const Caso casos[] = {
        {900, (900.0 - 70) / 13, (900.0 - 70) / 15},
        {1000, 70, (1000.0 - 70) / 15}, // expanded capped first
        {1100, 70, (1100.0 - 70) / 15},
        {1366, 70, 70},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.largura);
        EXPECT_DOUBLE_EQ(FrmAcoesRegras::TamanhoExpandido(c.largura), c.expandido);
        EXPECT_DOUBLE_EQ(FrmAcoesRegras::TamanhoReduzido(c.largura), c.reduzido);
    }
    // The strip grows 5 when its end is within 25 of the edge or beyond.
    EXPECT_DOUBLE_EQ(FrmAcoesRegras::AlturaFaixa(60, 1000, 1100), 60);
    // An end at 1075 leaves a gap of exactly 25 and the height stays 60; at 1076 the gap is 24 and
    // it becomes 65. The pair fixes on which side of the limit equality falls.
    EXPECT_DOUBLE_EQ(FrmAcoesRegras::AlturaFaixa(60, 1075, 1100), 60);
    EXPECT_DOUBLE_EQ(FrmAcoesRegras::AlturaFaixa(60, 1076, 1100), 65);
    // Running 100 past the edge adds the same 5 as ending just inside it; the growth doesn't scale
    // with the overrun.
    EXPECT_DOUBLE_EQ(FrmAcoesRegras::AlturaFaixa(60, 1200, 1100), 65);
}

TEST(FrmAcoesFaixa, ThemesRadiiAndGlyphMargins)
{
    // Medieval (1) draws square-ish buttons with framed glyphs; Outline round ones, flush.
    EXPECT_DOUBLE_EQ(FrmAcoesRegras::RaioBotao(60, 1), 10);
    // 30 is half of the 60 side, which makes the button a full circle.
    EXPECT_DOUBLE_EQ(FrmAcoesRegras::RaioBotao(60, 2), 30);
    // Glyph and margins have to fill the button: 40 plus 5 on both sides is 50 in theme 1, and 50
    // with no margin is 50 in theme 2.
    EXPECT_DOUBLE_EQ(FrmAcoesRegras::Glifo(50, 1).largura, 40);
    EXPECT_DOUBLE_EQ(FrmAcoesRegras::Glifo(50, 1).margem, 5);
    EXPECT_DOUBLE_EQ(FrmAcoesRegras::Glifo(50, 2).largura, 50);
    EXPECT_DOUBLE_EQ(FrmAcoesRegras::Glifo(50, 2).margem, 0);
}

TEST(FrmAcoesFechar, CounterAndReturnRouting)
{
    // The counter reports the length as it is: 150 shows as 150/100 and isn't cut down to the
    // limit.
    EXPECT_EQ(FrmAcoesRegras::RotuloFala(0), QStringLiteral("Mensagem Falada (0/100)"));
    EXPECT_EQ(FrmAcoesRegras::RotuloFala(100), QStringLiteral("Mensagem Falada (100/100)"));
    EXPECT_EQ(FrmAcoesRegras::RotuloFala(150), QStringLiteral("Mensagem Falada (150/100)"));

    struct Caso {
        const char *cfn;
        bool pdj, mestre;
        FrmAcoesRegras::TRetorno r;
    };
    // Names in the list are weighed before the flags. The first row holds both FrmFichas and
    // FrmMagias and goes back to Magias, and an ally or shape caller wins over a true pdj. With an
    // empty list the flags decide, pdj ahead of mestre, and with neither set there is nowhere to
    // return to.
    const Caso casos[] = {
        {"FrmAcoes,FrmFichas,FrmMagias", true, false, FrmAcoesRegras::TRetorno::Magias},
        {"FrmFormas,FrmFichas", true, false, FrmAcoesRegras::TRetorno::Formas},
        {"FrmAliados", true, false, FrmAcoesRegras::TRetorno::Aliados},
        {"FrmFichas", false, false, FrmAcoesRegras::TRetorno::Ficha},
        {"", true, true, FrmAcoesRegras::TRetorno::Ficha},
        {"FrmINI", false, false, FrmAcoesRegras::TRetorno::Rastreador},
        {"", false, true, FrmAcoesRegras::TRetorno::Rastreador},
        {"", false, false, FrmAcoesRegras::TRetorno::Nenhum},
        // Whole items only: "FrmINIx" is another form.
        {"FrmINIx", false, false, FrmAcoesRegras::TRetorno::Nenhum},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cfn);
        EXPECT_EQ(FrmAcoesRegras::RetornoFechar(QString::fromUtf8(c.cfn), c.pdj, c.mestre), c.r);
    }
}

TEST(FrmAcoesTabuleiro, FrontAlertOrOpen)
{
    struct Caso {
        bool visivel, mestre;
        const char *aberta;
        FrmAcoesRegras::TTabuleiro r;
    };
    // A visible tabletop comes to the front even for a player with nothing announced as open. When
    // it is hidden the master opens it outright, while a player needs the text "True"; an empty
    // text and "False" both give the alert.
    const Caso casos[] = {
        {true, false, "", FrmAcoesRegras::TTabuleiro::Frente},
        {false, false, "", FrmAcoesRegras::TTabuleiro::Alerta},
        {false, false, "False", FrmAcoesRegras::TTabuleiro::Alerta},
        {false, false, "True", FrmAcoesRegras::TTabuleiro::Abre},
        {false, true, "", FrmAcoesRegras::TTabuleiro::Abre},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FrmAcoesRegras::Tabuleiro(c.visivel, c.mestre, QString::fromUtf8(c.aberta)), c.r) << c.visivel << c.mestre << c.aberta;
}

TEST(FrmAcoesFaixa, StripBoxToSheetEntry)
{
    struct Caso {
        int caixa;
        bool pendente;
        int entrada;
    };
    // An entry is the box number less one, as in box 8 giving 7, and -1 means the box has no sheet
    // entry. The pending flag sends box 10 to 5, the entry box 6 gives, instead of 9. Boxes 1 and
    // 12 also run with the flag set, to show that it leaves them alone.
    const Caso casos[] = {
        {1, false, 0},  {2, false, 1},   {5, false, 4},   {6, false, 5},   {8, false, 7},
        {10, false, 9}, {10, true, 5},   {12, false, 11}, {12, true, 11}, {1, true, 0},
        // This form, tabletop, description, dice, turn end and anything outside the strip.
        {9, false, -1}, {11, false, -1}, {13, false, -1}, {14, false, -1}, {15, false, -1},
        {0, false, -1}, {16, false, -1},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FrmAcoesRegras::EntradaGuia(c.caixa, c.pendente), c.entrada) << c.caixa << c.pendente;
}

TEST(FrmAcoesFechar, HideAndCloseRefreshTheCaller)
{
    struct Caso {
        const char *cfn;
        bool pendente, pdj, esconder;
        FrmAcoesRegras::TRefresco refresco;
        bool limpaPDJ, limpaPendente;
    };
    // Clearing the pending flag takes pendente, pdj and a caller other than the tracker; with pdj
    // false the fourth row refreshes nothing and keeps the flag. Clearing vPDJ takes the tracker
    // and hiding together, so the first row, hidden from the sheet, leaves it. The last row has no
    // caller to refresh, yet its flag is still cleared.
    const Caso casos[] = {
        {"FrmAcoes,FrmFichas", false, true, true, FrmAcoesRegras::TRefresco::Nada, false, false},
        // From the tracker the flag stays; only hiding clears vPDJ.
        {"FrmAcoes,FrmINI", true, false, true, FrmAcoesRegras::TRefresco::LinhaRastreador, true, false},
        {"FrmAcoes,FrmINI", true, true, false, FrmAcoesRegras::TRefresco::LinhaRastreador, false, false},
        {"FrmAcoes,FrmFichas", true, false, true, FrmAcoesRegras::TRefresco::Nada, false, false},
        {"FrmAcoes,FrmFichas,FrmMagias", true, true, true, FrmAcoesRegras::TRefresco::ImpressaoFicha, false, true},
        {"FrmAcoes,FrmAliados", true, true, false, FrmAcoesRegras::TRefresco::MontaAliado, false, true},
        {"FrmAcoes,FrmFormas", true, true, true, FrmAcoesRegras::TRefresco::MudaForma, false, true},
        {"FrmAcoes", true, true, true, FrmAcoesRegras::TRefresco::Nada, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.cfn) + (c.pendente ? " pendente" : ""));
        const FrmAcoesRegras::TSaida s = FrmAcoesRegras::Saida(QString::fromUtf8(c.cfn), c.pendente, c.pdj, c.esconder);
        // Leaving takes this form and the spells form off the list, whether hiding or closing, so
        // the caller isn't left with a list that still names them.
        EXPECT_FALSE(FrmAcoesRegras::Chamador(s.callingFormName, QStringLiteral("FrmAcoes")));
        EXPECT_FALSE(FrmAcoesRegras::Chamador(s.callingFormName, QStringLiteral("FrmMagias")));
        EXPECT_EQ(s.refresco, c.refresco);
        EXPECT_EQ(s.limpaPDJ, c.limpaPDJ);
        EXPECT_EQ(s.limpaPendente, c.limpaPendente);
    }
    // Two of the three names go, and what remains must be the bare name with no stray comma beside
    // it.
    EXPECT_EQ(FrmAcoesRegras::Saida(QStringLiteral("FrmAcoes,FrmFichas,FrmMagias"), false, true, true).callingFormName,
              QStringLiteral("FrmFichas"));
}

TEST(FrmAcoesCategorias, TagTitleAndRoot)
{
    struct Caso {
        int tag, titulo;
        const char *texto;
    };
    // The tag and the title number are separate keys: tag 3 carries title 7, tag 5 title 11 and
    // tag 7 title 4. Tag 90 builds its title from the text passed in, here "espada"; the other
    // rows get the same text and don't use it.
    const Caso casos[] = {
        {0, 0, "Ações Ativas"},
        {1, 1, "Ações na Rodada"},
        {2, 2, "Ações de Ataques"},
        {3, 7, "Condição / Estado"},
        {5, 11, "Ataques e Qualidades Especiais"},
        {6, 6, "Manipulação de Itens"},
        {7, 4, "Conjuração de Magias e HSM"},
        {8, 5, "Ações de Movimento"},
        {9, 10, "Ações do Dia a Dia"},
        {10, 8, "Testes de Hab., Resist. e Outros"},
        {90, 90, "Ações Contendo espada"},
        {97, 97, "Talentos Condicionais"},
        {99, 99, "Ações Mais Usadas"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tag);
        const auto cat = FrmAcoesRegras::Categoria(c.tag, QStringLiteral("espada"));
        // This has to stop the test on failure, since cat is dereferenced just below and an empty
        // optional has no value to read.
        ASSERT_TRUE(cat.has_value());
        EXPECT_EQ(cat->tagTitulo, c.titulo);
        EXPECT_EQ(cat->titulo, QString::fromUtf8(c.texto));
        // The root is the title number as text, not the tag: tag 3 gives "7".
        EXPECT_EQ(cat->raiz, QString::number(c.titulo));
    }
    // 4 and 11 are title numbers, of tags 7 and 5, but not tags themselves, so a title number
    // passed by mistake as one of these tags finds nothing.
    for (int fora : {4, 11, 98, -1})
        EXPECT_FALSE(FrmAcoesRegras::Categoria(fora, QString()).has_value()) << fora;
}

TEST(FrmAcoesRolagens, MasterOpeningMode)
{
    struct Caso {
        bool ini;
        int linhas;
        const char *tipo;
        bool pendente;
        const char *modo;
        bool atualiza;
    };
    // A single row gives Clima with or without ini, and two rows with ini give Iniciativas. Past
    // those cases the type decides: MON attacks, while PDJ and ALI get the text handed in as the
    // last argument. With no rows and no type the mode falls back to Ataque.
    const Caso casos[] = {
        {true, 2, "MON", true, "Iniciativas", false},
        {true, 1, "MON", false, "Clima", false},
        {false, 1, "PDJ", false, "Clima", false},
        {false, 3, "MON", true, "Ataque", true},
        {false, 3, "MON", false, "Ataque", false},
        {false, 3, "PDJ", true, "EOF", false},
        {false, 3, "ALI", true, "EOF", false},
        {false, 0, "", false, "Ataque", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.linhas));
        const FrmAcoesRegras::TRolagemMestre r = FrmAcoesRegras::RolagemMestre(c.ini, c.linhas, QString::fromUtf8(c.tipo), c.pendente,
                                               QStringLiteral("EOF"));
        EXPECT_EQ(r.modo, QString::fromUtf8(c.modo));
        // Among these rows the update is asked for once, by a pending MON opened for an attack.
        // The pending Iniciativas, PDJ and ALI rows must leave it false.
        EXPECT_EQ(r.atualizaLinha, c.atualiza);
    }
}

TEST(FrmAcoesRolagens, PlayerContexts)
{
    struct Caso {
        const char *cfn;
        bool pendente;
        const char *org;
        FrmAcoesRegras::TPreparo preparo;
    };
    // The caller fixes the origin whether or not something is pending; the flag decides if work
    // has to be done before the dice open. In the last row no caller remains besides this form, so
    // the origin is empty and even a set flag prepares nothing.
    const Caso casos[] = {
        {"FrmAcoes,FrmFichas", true, "Ficha", FrmAcoesRegras::TPreparo::CalculoFicha},
        {"FrmAcoes,FrmFichas", false, "Ficha", FrmAcoesRegras::TPreparo::Nada},
        {"FrmAliados", true, "Aliados", FrmAcoesRegras::TPreparo::MontaAliado},
        {"FrmAliados", false, "Aliados", FrmAcoesRegras::TPreparo::Nada},
        {"FrmFormas", true, "Forma", FrmAcoesRegras::TPreparo::FinalizaForma},
        {"FrmFormas", false, "Forma", FrmAcoesRegras::TPreparo::Nada},
        {"FrmAcoes", true, "", FrmAcoesRegras::TPreparo::Nada},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.cfn) + (c.pendente ? " pendente" : ""));
        const FrmAcoesRegras::TRolagemJogador r = FrmAcoesRegras::RolagemJogador(QString::fromUtf8(c.cfn), c.pendente);
        EXPECT_EQ(r.orgPDJ, QString::fromUtf8(c.org));
        EXPECT_EQ(r.preparo, c.preparo);
        EXPECT_EQ(r.modo, QStringLiteral("Ataque"));
    }
}

TEST(FrmAcoesFimTurno, Routing)
{
    struct Caso {
        const char *cfn, *atuante;
        FrmAcoesRegras::TFimTurno r;
    };
    // For a sheet the acting key must be "PDJ_" plus the character id, so id 12 matches PDJ_12 and
    // not PDJ_13; for an ally it must equal the ally key, ALI_4. The tracker ends the turn even
    // with nobody announced.
    const Caso casos[] = {
        {"FrmINI", "", FrmAcoesRegras::TFimTurno::Rastreador},
        {"FrmFichas", "PDJ_12", FrmAcoesRegras::TFimTurno::Ficha},
        {"FrmAliados", "ALI_4", FrmAcoesRegras::TFimTurno::Aliado},
        // Another ally of the same player, another character, nobody announced.
        {"FrmAliados", "ALI_5", FrmAcoesRegras::TFimTurno::Nada},
        {"FrmFichas", "PDJ_13", FrmAcoesRegras::TFimTurno::Nada},
        {"FrmFichas", "", FrmAcoesRegras::TFimTurno::Nada},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.cfn) + " " + c.atuante);
        EXPECT_EQ(FrmAcoesRegras::FimTurno(QString::fromUtf8(c.cfn), QString::fromUtf8(c.atuante), QStringLiteral("12"),
                           QStringLiteral("ALI_4")),
                  c.r);
    }
    // No ally in hand and nobody announced: nothing, not the ally's turn end.
    EXPECT_EQ(FrmAcoesRegras::FimTurno(QStringLiteral("FrmFichas"), QString(), QStringLiteral("12"), QString()), FrmAcoesRegras::TFimTurno::Nada);
}

// The row gets its full width up front, as empty strings, because the column constants are used as
// indexes and a list can't be written past its end. Columns not named here stay empty.
QStringList Alvo(const QString &nome, const QString &tipo, const QString &id, const QString &lado)
{
    QStringList a(ColAlvo::Colunas);
    a[ColAlvo::NOME] = nome;
    a[ColAlvo::TIPO] = tipo;
    a[ColAlvo::ID_PER] = id;
    a[ColAlvo::ALI] = lado;
    return a;
}

// Row order is kept, so comparing this list checks the order of the targets as well as which ones
// are there.
QStringList Nomes(const QList<FrmAcoesRegras::TLinhaAlvo> &linhas)
{
    QStringList r;
    for (const FrmAcoesRegras::TLinhaAlvo &l : linhas)
        r << l.nome;
    return r;
}

// The rows are picked to collide with the filters: Arwen is both a campaign character and a
// target, Traidor is a PDJ on the enemy side whom the campaign doesn't list, and the last two have
// an id that isn't a number and an empty one. The framework builds a new fixture for each test,
// and the lists are const.
class FrmAcoesAlvos : public ::testing::Test {
protected:
    const QList<FrmAcoesRegras::TPersonagemCampanha> pdjs{{QStringLiteral("12"), QStringLiteral("PDJ"), QStringLiteral("Arwen")},
                                          {QStringLiteral("13"), QStringLiteral("PDJ"), QStringLiteral("Borin")}};
    const QVector<QStringList> alvos{
        Alvo(QStringLiteral("Arwen"), QStringLiteral("PDJ"), QStringLiteral("12"), QStringLiteral("A")),
        Alvo(QStringLiteral("Lobo"), QStringLiteral("ALI"), QStringLiteral("40"), QStringLiteral("A")),
        Alvo(QStringLiteral("Orc"), QStringLiteral("MON"), QStringLiteral("41"), QStringLiteral("I")),
        Alvo(QStringLiteral("Traidor"), QStringLiteral("PDJ"), QStringLiteral("14"), QStringLiteral("I")),
        Alvo(QStringLiteral("Sem id"), QStringLiteral("MON"), QStringLiteral("x1"), QStringLiteral("I")),
        Alvo(QStringLiteral("Aliado vazio"), QStringLiteral("ALI"), QString(), QStringLiteral("A")),
    };
};

TEST_F(FrmAcoesAlvos, FiltersBySide)
{
    // Traidor is absent although he is a target, because PDJ rows come from the campaign here and
    // it doesn't list him.
    const auto todos = FrmAcoesRegras::MontaAlvos(FrmAcoesRegras::TFiltroAlvos::Todos, pdjs, alvos);
    // Each player character once, from the campaign; then non-PDJ targets with an id.
    EXPECT_EQ(Nomes(todos), (QStringList{"Arwen", "Borin", "Lobo", "Orc"}));
    EXPECT_EQ(todos.at(0).tipo, QStringLiteral("PDJ"));
    // Ids go in as text and come out as numbers, so "12" has become 12.
    EXPECT_EQ(todos.at(0).id, 12);
    EXPECT_EQ(todos.at(3).tipo, QStringLiteral("MON"));
    EXPECT_EQ(todos.at(3).id, 41);

    // When there are targets the ally filter uses them alone and skips PDJ rows, so Arwen isn't
    // listed despite her side "A". With no targets, as in the next check, it falls back to the
    // campaign's characters.
    EXPECT_EQ(Nomes(FrmAcoesRegras::MontaAlvos(FrmAcoesRegras::TFiltroAlvos::Aliados, pdjs, alvos)), (QStringList{"Lobo"}));
    EXPECT_EQ(Nomes(FrmAcoesRegras::MontaAlvos(FrmAcoesRegras::TFiltroAlvos::Aliados, pdjs, {})), (QStringList{"Arwen", "Borin"}));
    // PDJ rows do count among enemies, which lets Traidor in. Sem id is on the same side but drops
    // out for its id "x1".
    EXPECT_EQ(Nomes(FrmAcoesRegras::MontaAlvos(FrmAcoesRegras::TFiltroAlvos::Inimigos, pdjs, alvos)), (QStringList{"Orc", "Traidor"}));
    // Enemies have no such fallback: without targets the list is empty, and the player characters
    // aren't offered in their place.
    EXPECT_TRUE(FrmAcoesRegras::MontaAlvos(FrmAcoesRegras::TFiltroAlvos::Inimigos, pdjs, {}).isEmpty());
    for (const FrmAcoesRegras::TLinhaAlvo &l : todos)
        EXPECT_TRUE(l.marca.isEmpty());
}

TEST_F(FrmAcoesAlvos, CampaignRowWithoutWholeIdIsLeftOut)
{
    // The first three ids fail in turn for trailing text, for being empty and for being zero; "7"
    // is the one that stays.
    const QList<FrmAcoesRegras::TPersonagemCampanha> ruins{{QStringLiteral("12 or 1=1"), QStringLiteral("PDJ"), QStringLiteral("A")},
                                           {QString(), QStringLiteral("PDJ"), QStringLiteral("B")},
                                           {QStringLiteral("0"), QStringLiteral("PDJ"), QStringLiteral("C")},
                                           {QStringLiteral("7"), QStringLiteral("PDJ"), QStringLiteral("D")}};
    EXPECT_EQ(Nomes(FrmAcoesRegras::MontaAlvos(FrmAcoesRegras::TFiltroAlvos::Todos, ruins, {})), (QStringList{"D"}));
}

TEST_F(FrmAcoesAlvos, MarksToggleAndARebuildClearsThem)
{
    auto linhas = FrmAcoesRegras::MontaAlvos(FrmAcoesRegras::TFiltroAlvos::Todos, pdjs, alvos);
    FrmAcoesRegras::AlternaMarca(linhas, 0);
    FrmAcoesRegras::AlternaMarca(linhas, 2);
    EXPECT_EQ(linhas.at(0).marca, FrmAcoesRegras::Marca);
    EXPECT_TRUE(linhas.at(1).marca.isEmpty());
    EXPECT_EQ(linhas.at(2).marca, FrmAcoesRegras::Marca);
    // The second toggle on the same row clears its mark and must leave the mark on row 2 standing.
    FrmAcoesRegras::AlternaMarca(linhas, 0);
    EXPECT_TRUE(linhas.at(0).marca.isEmpty());
    EXPECT_EQ(linhas.at(2).marca, FrmAcoesRegras::Marca);
    FrmAcoesRegras::AlternaMarca(linhas, 99); // outside: nothing
    FrmAcoesRegras::AlternaMarca(linhas, -1);
    // Lobo was marked and is the one row this filter returns, so finding no mark shows that marks
    // live in the list itself and aren't carried over by name or id.
    linhas = FrmAcoesRegras::MontaAlvos(FrmAcoesRegras::TFiltroAlvos::Aliados, pdjs, alvos);
    for (const FrmAcoesRegras::TLinhaAlvo &l : linhas)
        EXPECT_TRUE(l.marca.isEmpty());
}

TEST_F(FrmAcoesAlvos, ServiceReadsTheMarkedRowsWithTheirIds)
{
    auto linhas = FrmAcoesRegras::MontaAlvos(FrmAcoesRegras::TFiltroAlvos::Todos, pdjs, alvos);
    FrmAcoesRegras::AlternaMarca(linhas, 2);
    const QList<TAlvoAcao> s = FrmAcoesRegras::ParaServico(linhas);
    // Unmarked rows are passed on too, at the same positions, so the reader has to look at marca.
    // A shorter list must stop the test before at(2) reads beyond it.
    ASSERT_EQ(s.size(), linhas.size());
    EXPECT_EQ(s.at(2).marca, FrmAcoesRegras::Marca);
    EXPECT_EQ(s.at(2).nome, QStringLiteral("Lobo"));
    EXPECT_EQ(s.at(2).tipo, QStringLiteral("ALI"));
    // The id is text again on this side: "40" in the target row, 40 in the grid row and "40" here.
    EXPECT_EQ(s.at(2).id, QStringLiteral("40"));
    EXPECT_TRUE(s.at(0).marca.isEmpty());
}

}

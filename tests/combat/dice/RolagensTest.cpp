// The dice form's decisions, as tables of cases.
#include "Alvos.h"
#include "EstadoRolagem.h"
#include "Rolagens.h"
#include "TextoUtf8.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

// Checks the decisions behind the dice form by handing plain values to the functions of Rolagem
// and comparing what comes back, case by case. Most tests walk a table whose rows hold the input
// first and the expected answer last. Others fill one context or target list and change it step by
// step, so a later check depends on what the earlier steps left in it, and moving or dropping a
// step changes the meaning of those after it. The helpers in the middle build combat rows and
// reduce target lists to names, so that the target tests can compare short lists.
TEST(TamanhoDados, LargestTileWinsAndATieKeepsFewerRows)
{
    // The same 500 by 240 area is measured for each row count. The size grows up to three rows
    // (27, 50, 55) and drops to 41 at four, so the best count is neither the smallest nor the
    // largest.
    EXPECT_EQ(Rolagem::TamanhoComLinhas(500, 240, 1, false), 27);
    EXPECT_EQ(Rolagem::TamanhoComLinhas(500, 240, 2, false), 50);
    EXPECT_EQ(Rolagem::TamanhoComLinhas(500, 240, 3, false), 55);
    EXPECT_EQ(Rolagem::TamanhoComLinhas(500, 240, 4, false), 41);
    // The first row picks the winner from the four sizes above: 55 with 3 rows. The two 600 by 400
    // rows differ only in the form flag, which alone moves the answer from 100 with 3 rows to 81
    // with 4.
    const struct { int w, h; bool magias; int u, linhas; } casos[] = {
        {500, 240, false, 55, 3},
        {900, 175, false, 50, 1}, // u(1) = u(2) = 50: one row
        {600, 400, false, 100, 3},
        {600, 400, true, 81, 4},  // the spells form's counts: 10 on one row, 4 on the third
        {500, 60, false, 0, 1},   // no room at all
    };
    for (const auto &c : casos) {
        // The expectations in the loop share their source lines for all cases, so the trace is
        // what tells which row failed.
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.magias ? " FrmMagias" : ""));
        const Rolagem::TTamanhoDados t = Rolagem::TamanhoDados(c.w, c.h, c.magias);
        EXPECT_EQ(t.u, c.u);
        EXPECT_EQ(t.linhas, c.linhas);
    }
    // The counts of each split add up to ten dice. The flag changes the split at four rows: 2, 2,
    // 2, 4 without it and 2, 2, 3, 3 with it.
    EXPECT_EQ(Rolagem::DadosPorLinha(1, false), QList<int>({10}));
    EXPECT_EQ(Rolagem::DadosPorLinha(3, true), QList<int>({3, 3, 4}));
    EXPECT_EQ(Rolagem::DadosPorLinha(4, false), QList<int>({2, 2, 2, 4}));
    EXPECT_EQ(Rolagem::DadosPorLinha(4, true), QList<int>({2, 2, 3, 3}));
    // The first die starts at 0 with no offset. The third starts at 221, which is 4 times 55 plus
    // 1, so a die takes twice the tile size in width.
    EXPECT_EQ(Rolagem::PosicaoDado(0, 55), 0);
    EXPECT_EQ(Rolagem::PosicaoDado(2, 55), 221);
    // Three dice of size 55 take 3 x 110 = 330 of the 500, and half of the remaining 170 is 85.
    // The next two widths leave an odd remainder, to pin how a half is rounded.
    EXPECT_EQ(Rolagem::Espacador(500, 3, 55, 3), 85);
    EXPECT_EQ(Rolagem::Espacador(501, 3, 55, 3), 86) << "half to even: 85.5 -> 86";
    EXPECT_EQ(Rolagem::Espacador(503, 3, 55, 3), 86) << "86.5 -> 86";
    EXPECT_EQ(Rolagem::Espacador(500, 10, 27, 1), 0) << "one row is not centred";
}

TEST(TiposDaCategoria, AttackKindsBySource)
{
    Rolagem::TFontesTipos f;
    // Stands in for the item lookup: id 7 is the long sword and every other id the short bow,
    // which is how the tracker lines below get their names.
    f.nomeItem = [](const QString &id) { return id == QLatin1String("7") ? u8("Espada Longa") : u8("Arco Curto"); };

    // For a sheet the two touch attacks come first, then the supplied weapon as 000, and the
    // sheet's own attacks are numbered from 001.
    f.orgPDJ = QStringLiteral("Ficha");
    f.armaFornecida = u8("Arma Espiritual");
    f.ataquesFicha = {u8("Adaga"), u8("Besta Leve")};
    EXPECT_EQ(Rolagem::TiposDaCategoria(0, f),
              QStringList({u8("Ataque de Toque"), u8("Ataque de Toque a Distância"), u8("000_Arma Espiritual"),
                           u8("001_Adaga"), u8("002_Besta Leve")}));

    { const auto nomeItem = f.nomeItem; f = Rolagem::TFontesTipos{}; f.nomeItem = nomeItem; }
    // A creature's attacks are numbered from 000 by their place in the list. The empty second one
    // is left out but still uses up 001, so the claw stays 002 and the number still points at its
    // place in the source.
    f.orgPDJ = QStringLiteral("Aliados");
    f.ataquesCriatura = {u8("Mordida"), QString(), u8("Garra")};
    // mid(2) drops the two touch attacks that open the list, leaving the part that depends on the
    // source.
    EXPECT_EQ(Rolagem::TiposDaCategoria(0, f).mid(2), QStringList({u8("000_Mordida"), u8("002_Garra")}));

    // The creature's attacks are still set from the step above, so the shape has both sources to
    // choose from.
    f.orgPDJ = QStringLiteral("Forma");
    f.ataquesFicha = {u8("Adaga")};
    EXPECT_EQ(Rolagem::TiposDaCategoria(0, f).mid(2), QStringList({u8("000_Mordida"), u8("002_Garra")}))
        << "a shape lists its own weapons only with ChkArmas";
    // The shape's own weapons go ahead of the creature's attacks and keep the sheet's numbering
    // from 001, so the numbers in the list no longer rise in order.
    f.armasProprias = true;
    EXPECT_EQ(Rolagem::TiposDaCategoria(0, f).mid(2), QStringList({u8("001_Adaga"), u8("000_Mordida"), u8("002_Garra")}));

    { const auto nomeItem = f.nomeItem; f = Rolagem::TFontesTipos{}; f.nomeItem = nomeItem; }
    f.callingFormName = QStringLiteral("FrmINI");
    f.rastreadorComCombatentes = true;
    // The number in each AR tag becomes the prefix, so the gap at 2 shows that tags are not
    // renumbered. The second field is the item id and the fourth the count: AR3 holds 9 and 3,
    // giving "003_3 Arco Curto". AR0 counts 1 and AR4 has a word there, so both show the bare
    // name.
    f.armasRastreador = QStringLiteral("<AR0>x|7|BZ|1|+5|1d8|0|x|x|1|</AR0><AR1>x||2|</AR1>"
                                       "<AR3>x|9|2|3|</AR3><AR4>x|7|1|fogo|</AR4>");
    EXPECT_EQ(Rolagem::TiposDaCategoria(0, f).mid(2),
              QStringList({u8("000_Espada Longa"), u8("003_3 Arco Curto"), u8("004_Espada Longa")}))
        << "an empty item id is skipped; a count of 2 or more goes before the name";
    f.callingFormName = QStringLiteral("FrmFichas");
    EXPECT_EQ(Rolagem::TiposDaCategoria(0, f).size(), 2) << "the tracker's lines only for the tracker";
}

TEST(TiposDaCategoria, AMeleeAttackOpensOnAWeaponAndTheListHidesOrderNumbers)
{
    // Unarmed stands before the real weapons here, so a choice that merely took the first numbered
    // entry would give the wrong answer.
    const QStringList ficha{u8("Ataque de Toque"), u8("Ataque de Toque a Distância"), u8("001_Ataque Desarmado"),
                            u8("002_Espada Longa"), u8("003_Arco Curto")};
    // The wished kind is not in the list, so the choice falls back to the first weapon that is not
    // unarmed, the same answer as with no wish at all. A wish that is in the list, as in the touch
    // attacks below, is taken as it stands.
    EXPECT_EQ(Rolagem::TipoInicial(0, ficha, u8("Ataque Corpo a Corpo")), u8("002_Espada Longa"))
        << "a melee attack is not a touch attack";
    EXPECT_EQ(Rolagem::TipoInicial(0, ficha), u8("002_Espada Longa"));
    EXPECT_EQ(Rolagem::TipoInicial(0, ficha, u8("Ataque de Toque")), u8("Ataque de Toque"));
    EXPECT_EQ(Rolagem::TipoInicial(0, ficha, u8("Ataque de Toque a Distância")), u8("Ataque de Toque a Distância"));
    // Cutting the list shorter walks down the fallbacks: first the weapons go, then the unarmed
    // attack too.
    EXPECT_EQ(Rolagem::TipoInicial(0, ficha.mid(0, 3)), u8("001_Ataque Desarmado")) << "no weapon: unarmed";
    EXPECT_EQ(Rolagem::TipoInicial(0, ficha.mid(0, 2)), u8("Ataque de Toque")) << "no attack at all";
    // Outside the attack category the first entry is simply taken, and an empty list gives an
    // empty text instead of failing.
    EXPECT_EQ(Rolagem::TipoInicial(5, {u8("Iniciativa"), u8("Outras Rolagens")}), u8("Iniciativa"));
    EXPECT_EQ(Rolagem::TipoInicial(0, {}), QString());

    // Only the order number and its underscore are hidden. The count in "3 Arco Curto" is part of
    // the shown name, and the AE_ prefix stays because it is not a number.
    EXPECT_EQ(Rolagem::TextoTipo(u8("002_Espada Longa")), u8("Espada Longa"));
    EXPECT_EQ(Rolagem::TextoTipo(u8("003_3 Arco Curto")), u8("3 Arco Curto"));
    EXPECT_EQ(Rolagem::TextoTipo(u8("AE_Agarrar")), u8("AE_Agarrar"));
    EXPECT_EQ(Rolagem::TextoTipo(u8("Ataque de Toque")), u8("Ataque de Toque"));
}

TEST(TiposDaCategoria, SpecialAbilitiesSkillsAndOtherRolls)
{
    Rolagem::TFontesTipos f;
    // The ability with number 2 is listed with that number before its name, while the one with 0
    // does not show until similaresMagia is set.
    f.especiais = {{0, u8("Habilidades Similares à Magia")}, {2, u8("Sopro de Fogo")}};
    QStringList esperado = {u8("AE_Agarrar"), u8("AE_Atropelar"), u8("AE_Desarmar"), u8("AE_Encontrão"),
                            u8("AE_Imobilizar"), u8("AE_Separar"), u8("AE_Dano Extra"), u8("AE_2 Sopro de Fogo")};
    EXPECT_EQ(Rolagem::TiposDaCategoria(1, f), esperado);
    f.similaresMagia = true;
    // Position 7 is right after the seven fixed entries, so the new line comes before the numbered
    // abilities and not at the end.
    esperado.insert(7, u8("AE_Habilidades Similares à Magia"));
    EXPECT_EQ(Rolagem::TiposDaCategoria(1, f), esperado);

    f.pericias = {u8("Acrobacia"), u8("Blefar")};
    EXPECT_EQ(Rolagem::TiposDaCategoria(4, f), QStringList({u8("Teste de Acrobacia"), u8("Teste de Blefar")}));
    // The list is split at the commas, blanks are trimmed and pieces that are not whole numbers
    // are dropped, so "1, 3,x" leaves 1 and 3.
    EXPECT_EQ(Rolagem::CondicaoPericias(QStringLiteral("1, 3,x")), QStringLiteral("ID_FON in (1,3) order by PERICIA"));
    // With no ids the condition falls back to all positive ones, since an empty "in ()" would not
    // be valid SQL.
    EXPECT_EQ(Rolagem::CondicaoPericias(QString()), QStringLiteral("ID_FON > 0 order by PERICIA"));
    // The text splits into "2" and "1) or (1=1". The second piece is not a number as a whole, so
    // it is dropped entirely and not cut down to its leading 1.
    EXPECT_EQ(Rolagem::CondicaoPericias(QStringLiteral("2,1) or (1=1")), QStringLiteral("ID_FON in (2) order by PERICIA"))
        << "only whole numbers reach the condition";

    EXPECT_EQ(Rolagem::TiposDaCategoria(5, f),
              QStringList({u8("Iniciativa"), u8("Outras Rolagens"), u8("Teste de Conjurador"), u8("Teste de Mácula"),
                           u8("Teste de Sorte D20"), u8("Teste de Sorte D100")}));
    // The calling form is a comma-separated chain. FrmINI in it brings the longer list, and
    // FrmAcoes puts the action's name in front.
    f.callingFormName = QStringLiteral("FrmINI,FrmAcoes");
    f.nomeAcao = u8("Investida");
    const QStringList mestre = Rolagem::TiposDaCategoria(5, f);
    EXPECT_EQ(mestre.first(), u8("Investida"));
    EXPECT_EQ(mestre.size(), 16);
    EXPECT_EQ(mestre.at(3), u8("Clima Tempo"));
    EXPECT_EQ(mestre.last(), u8("Hora da Noite (18 às 24)"));
    f.beneficios = QStringLiteral("<AES>1</AES>");
    EXPECT_EQ(Rolagem::TiposDaCategoria(5, f).first(), u8("Iniciativa")) << "a special-attack action goes to category 1";
    // The action's name and benefits are still set from the steps above, yet the spell's name
    // comes first, because the chain now names FrmMagias and not FrmAcoes.
    f.callingFormName = QStringLiteral("FrmFichas,FrmMagias");
    f.nomeMagia = u8("Bola de Fogo");
    EXPECT_EQ(Rolagem::TiposDaCategoria(5, f).first(), u8("Bola de Fogo"));
}

TEST(Ver, PanelsOfAKind)
{
    // One context is reused and changed through the test. It is reset twice below so that a value
    // set for one group of cases does not decide the next.
    Rolagem::TContextoVer c;
    c.pdaPfe = QStringLiteral("Bom");
    c.pontosAcao = 2;
    c.categoria = 0;
    Rolagem::TPaineis p = Rolagem::Ver(Rolagem::ArgumentosCategoria(0), c);
    EXPECT_TRUE(p.base && p.tipoAtaque && p.alvos && p.multiplos && p.dados && p.pontos);
    EXPECT_FALSE(p.vantagem) << "advantage only when the campaign allows it";
    EXPECT_TRUE(p.marcaNao && !p.clima && !p.linha2);

    c.vantagem = true;
    // The row count opens the row panels up to that number: with 3 the third is shown and the
    // fourth is not.
    c.linhas = 3;
    EXPECT_TRUE(Rolagem::Ver(Rolagem::ArgumentosCategoria(0), c).vantagem);
    EXPECT_TRUE(Rolagem::Ver(Rolagem::ArgumentosCategoria(0), c).linha3);
    EXPECT_FALSE(Rolagem::Ver(Rolagem::ArgumentosCategoria(0), c).linha4);

    // Each row changes one condition for the points panel. Category 5 hides it and category 4
    // shows it, the rule "Não" hides it even with 2 points, and pontosFe counts only together with
    // talento504.
    const struct { int categoria; const char *regra; int pa, pf; bool t504; bool pontos; } pontos[] = {
        {5, "Bom", 2, 0, false, false},  {4, "Bom", 2, 0, false, true},  {0, "Não", 2, 0, false, false},
        {0, "Bom", 0, 3, false, false},  {0, "Bom", 0, 3, true, true},
    };
    for (const auto &k : pontos) {
        c.categoria = k.categoria;
        c.pdaPfe = QString::fromUtf8(k.regra);
        c.pontosAcao = k.pa;
        c.pontosFe = k.pf;
        c.talento504 = k.t504;
        EXPECT_EQ(Rolagem::Ver(Rolagem::ArgumentosCategoria(k.categoria), c).pontos, k.pontos) << k.categoria << " " << k.regra;
    }
    // The context still holds the last row of the table, which showed the panel with 3 in pontosFe
    // and talento504 set. Changing the rule alone is enough to hide it.
    c.pdaPfe = u8("Não");
    EXPECT_FALSE(Rolagem::Ver(Rolagem::ArgumentosCategoria(0), c).pontos);

    // A resisted disarm answers with an opposed attack: no target to choose, unless it is
    // the attack of opportunity.
    c = Rolagem::TContextoVer{};
    c.aguardando = QStringLiteral("Desarme");
    EXPECT_FALSE(Rolagem::Ver(Rolagem::ArgumentosCategoria(0), c).alvos);
    c.rAuto = QStringLiteral("AtaqueOP");
    EXPECT_TRUE(Rolagem::Ver(Rolagem::ArgumentosCategoria(0), c).alvos);
    // Without this reset the pending disarm and the opportunity request would still be deciding
    // whether the targets show.
    c = Rolagem::TContextoVer{};
    c.categoria = 2;
    EXPECT_FALSE(Rolagem::Ver(Rolagem::ArgumentosCategoria(2), c).alvos);
    c.mestre = true;
    EXPECT_TRUE(Rolagem::Ver(Rolagem::ArgumentosCategoria(2), c).alvos) << "the master may aim a save";
    EXPECT_TRUE(Rolagem::Ver(Rolagem::ArgumentosCategoria(2), c).secreto);
    // The roll kind now decides: initiative opens the blocks and a will save the difficulty field.
    // The master flag is still set from the step above.
    c.tipo = QStringLiteral("Iniciativa");
    EXPECT_TRUE(Rolagem::Ver(Rolagem::ArgumentosCategoria(5), c).blocos);
    c.tipo = QStringLiteral("Teste de Vontade");
    EXPECT_TRUE(Rolagem::Ver(Rolagem::ArgumentosCategoria(2), c).cdTeste);
    EXPECT_FALSE(Rolagem::Ver(Rolagem::ArgumentosCategoria(2), c).blocos);
}

TEST(Titulos, CategoryAttackAndCriticalLabels)
{
    // The rows go from the strongest source to the weakest: the opportunity attack beats
    // everything, Separar beats a pending disarm, and the pending disarm beats Agarrar. A pending
    // initiative is no attack, so the title falls back to the plain one and the special attack is
    // to be cleared.
    const struct { const char *rAuto, *ae, *aguardando, *titulo; bool limpa; } casos[] = {
        {"AtaqueOP", "Desarme", "", "Ataque de Oportunidade", false},
        {"Ataque", "Separar", "Desarme", "Ataque de Separar", false},
        {"Ataque", "Agarrar", "Desarme", "Ataque Resistido de Desarme", false},
        {"Ataque", "Agarrar", "Iniciativa", "Rolagem de Ataque", true},
    };
    for (const auto &c : casos) {
        const Rolagem::TTituloAtaque t = Rolagem::TituloAtaque(QLatin1String(c.rAuto), QLatin1String(c.ae), QLatin1String(c.aguardando));
        EXPECT_EQ(t.titulo, QLatin1String(c.titulo));
        EXPECT_EQ(t.limpaAtaqueEspecial, c.limpa) << c.titulo;
    }
    EXPECT_EQ(Rolagem::TituloCategoria(2), u8("Teste de Resistência"));
    EXPECT_EQ(Rolagem::TituloCategoria(5), u8("Rolagens"));
    EXPECT_EQ(Rolagem::RotuloTipo(1), u8("Ataque:"));
    EXPECT_EQ(Rolagem::RotuloTipo(5), u8("Tipo:"));

    const QString automatico = u8("#F Falha Automática (1) - #S Sucesso Automático (20)");
    const QString soma = u8("20 Natural vale 30 e 1 Natural vale -10");
    // Under "Misto" the category picks the text, so 1 and 2 differ. The last argument works in
    // opposite ways: "Misto" gives its text with true and nothing with false, "SomaDiminui" the
    // other way round.
    EXPECT_EQ(Rolagem::RotuloCritico(QStringLiteral("Misto"), 1, true), automatico);
    EXPECT_EQ(Rolagem::RotuloCritico(QStringLiteral("Misto"), 2, true), soma);
    EXPECT_EQ(Rolagem::RotuloCritico(QStringLiteral("SomaDiminui"), 0, true), QString()) << "set once at the start";
    EXPECT_EQ(Rolagem::RotuloCritico(QStringLiteral("SomaDiminui"), 0, false), soma);
    EXPECT_EQ(Rolagem::RotuloCritico(u8("Automático"), 4, false), automatico);
    EXPECT_EQ(Rolagem::RotuloCritico(QStringLiteral("Misto"), 0, false), QString());
}

// Builds one combat row with all columns present, so any column can be read by its index. The
// creature id 12 and the alignment CM are the same in every row, and columns not set here stay
// empty.
QStringList alvo(const char *nome, const char *tipo, const char *ali, const char *grp = "")
{
    QStringList a(ColAlvo::Colunas);
    a[ColAlvo::NOME] = QString::fromUtf8(nome);
    a[ColAlvo::TIPO] = QString::fromUtf8(tipo);
    a[ColAlvo::ALI] = QString::fromUtf8(ali);
    a[ColAlvo::ID_MON] = QStringLiteral("12");
    a[ColAlvo::TEND] = QStringLiteral("CM");
    a[ColAlvo::GRP] = QString::fromUtf8(grp);
    return a;
}

// Keeps the order of the list, so a comparison checks the order of the rows as well as their
// presence.
QStringList nomes(const QList<Rolagem::TLinhaAlvo> &l)
{
    QStringList n;
    for (const auto &x : l)
        n << x.nome;
    return n;
}

// Names come out in row order and not in the order they were marked, which is why the expected
// lists below follow the rows.
QStringList marcados(const QList<Rolagem::TLinhaAlvo> &l)
{
    QStringList n;
    for (const auto &x : l)
        if (x.marcada())
            n << x.nome;
    return n;
}

TEST(Alvos, FiltersByKindAndCategory)
{
    // Tor has no combat row while Lia has one, so the cases can tell a character taken from the
    // party from one taken from the combat.
    const QList<Rolagem::TPersonagemAlvo> pdjs = {{QStringLiteral("3"), QStringLiteral("PDJ"), u8("Lia"), QStringLiteral("NBxx")},
                                         {QStringLiteral("4"), QStringLiteral("PDJ"), u8("Tor"), QString()}};
    const QVector<QStringList> combate = {alvo("Lia", "PDJ", "A"), alvo("Orc", "Orc", "I"), alvo("Lobo", "ALI", "A"),
                                          alvo("5~Orcs", "Orc", "I", "1")};
    const struct { const char *filtro; int categoria; bool comCombate; QStringList esperado; } casos[] = {
        {"Inimigos", 5, false, {}},
        {"Inimigos", 0, false, {u8("Outros/Objetos")}},
        {"Inimigos", 1, true, {u8("Orc"), u8("5~Orcs"), u8("Outros/Objetos")}},
        {"Aliados", 5, false, {u8("Lia"), u8("Tor")}},
        {"Aliados", 5, true, {u8("Lia"), u8("Lobo")}},
        {"Todos", 5, true, {u8("Lia"), u8("Tor"), u8("Orc"), u8("Lobo"), u8("5~Orcs")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.filtro << " " << c.categoria << (c.comCombate ? " combat" : ""));
        EXPECT_EQ(nomes(Rolagem::LinhasAlvos(QLatin1String(c.filtro), c.categoria, pdjs,
                                    c.comCombate ? combate : QVector<QStringList>{})),
                  c.esperado);
    }
    const QList<Rolagem::TLinhaAlvo> todos = Rolagem::LinhasAlvos(QStringLiteral("Todos"), 0, pdjs, combate);
    EXPECT_EQ(todos[0].idPer, QStringLiteral("3"));
    EXPECT_EQ(todos[0].tend, QStringLiteral("NB")) << "a player character's alignment is its OUTROS' first two letters";
    // Index 2 is the first row after the two player characters, so its creature id must be the 12
    // that the helper put in the combat row.
    EXPECT_EQ(todos[2].idMon, QStringLiteral("12"));
    EXPECT_EQ(todos.last().tipo, QStringLiteral("PDM"));
}

TEST(Alvos, MarksClicksAndPreselection)
{
    const QVector<QStringList> combate = {alvo("Orc", "Orc", "I"), alvo("Meio-Orc", "PDM", "I"), alvo("Lobo", "Lobo", "I")};
    QList<Rolagem::TLinhaAlvo> l = Rolagem::LinhasAlvos(QStringLiteral("Inimigos"), 0, {}, combate);
    // Passed to each click, which may update it. It carries the last single target from one list
    // to the next.
    QString ultimo;

    // The first click marks Orc and the second must take that mark away again, since multiple
    // targets are off.
    Rolagem::CliqueAlvo(l, 0, 0, false, ultimo);
    Rolagem::CliqueAlvo(l, 2, 0, false, ultimo);
    EXPECT_EQ(marcados(l), QStringList({u8("Lobo")})) << "one mark in category 0";
    EXPECT_EQ(ultimo, u8("Lobo"));
    Rolagem::CliqueAlvo(l, 2, 0, false, ultimo);
    EXPECT_TRUE(marcados(l).isEmpty());
    EXPECT_EQ(ultimo, u8("Lobo")) << "unmarking keeps UltimoAlvo";
    // Marks made with multiple targets on do not touch the remembered target: Lobo stays in it
    // though two other rows are now marked.
    Rolagem::CliqueAlvo(l, 0, 0, true, ultimo);
    Rolagem::CliqueAlvo(l, 1, 0, true, ultimo);
    EXPECT_EQ(marcados(l), QStringList({u8("Orc"), u8("Meio-Orc")})) << "Múltiplos keeps both";
    EXPECT_EQ(ultimo, u8("Lobo"));
    // Starts from the two marks left above. The click on row 0 removes Orc, the one on row 2 adds
    // Lobo, and Meio-Orc is left alone.
    Rolagem::CliqueAlvo(l, 0, 5, false, ultimo);
    Rolagem::CliqueAlvo(l, 2, 5, false, ultimo);
    EXPECT_EQ(marcados(l), QStringList({u8("Meio-Orc"), u8("Lobo")})) << "outside category 0 marks toggle freely";

    // A rebuilt list has no marks, so whatever is marked afterwards comes from the preselection.
    l = Rolagem::LinhasAlvos(QStringLiteral("Inimigos"), 0, {}, combate);
    Rolagem::MarcaAlvos(l, QString(), u8("Lobo"), false);
    EXPECT_EQ(marcados(l), QStringList({u8("Lobo")})) << "UltimoAlvo comes back after a rebuild";
    l = Rolagem::LinhasAlvos(QStringLiteral("Inimigos"), 0, {}, combate);
    Rolagem::MarcaAlvos(l, QString(), u8("Lobo"), true);
    EXPECT_TRUE(marcados(l).isEmpty()) << "not for an acting warband";
    // The given names win over the remembered target: Lobo is passed too but stays unmarked.
    Rolagem::MarcaAlvos(l, u8("Orc,12;4,"), u8("Lobo"), false);
    EXPECT_EQ(marcados(l), QStringList({u8("Orc")})) << "whole names only: Orc does not mark Meio-Orc";
    // The list still has Orc marked from the call above, so this also checks that a new
    // preselection replaces old marks. Names and number pairs alternate between the commas, and
    // their order does not matter to the result.
    Rolagem::MarcaAlvos(l, u8("Lobo,3;3,Meio-Orc,1;1,"), QString(), false);
    EXPECT_EQ(marcados(l), QStringList({u8("Meio-Orc"), u8("Lobo")}));
}

TEST(Alvos, WarbandCountsAndTheCountButton)
{
    // The count is the number before the tilde. The button copies that text unchecked, so "x~Orcs"
    // counts 0 but still puts x in the tag, while a name without a tilde or with nothing before it
    // gives an empty tag.
    const struct { const char *nome; int n; const char *botao; } casos[] = {
        {"5~Orcs", 5, "<GRP>5</GRP>"}, {"12~Goblins", 12, "<GRP>12</GRP>"}, {"Orc", 0, "<GRP></GRP>"},
        {"~Orcs", 0, "<GRP></GRP>"},   {"x~Orcs", 0, "<GRP>x</GRP>"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(Rolagem::UnidadesDoBando(QLatin1String(c.nome)), c.n) << c.nome;
        EXPECT_EQ(Rolagem::BotaoGrupo(QLatin1String(c.nome)), QLatin1String(c.botao)) << c.nome;
    }
}

TEST(Alvos, DescriptionPageEscapesTextAndTakesOnlyWebPictures)
{
    // A description that equals the name or is already contained in it, as "Chefe" is in "Orc
    // Chefe", adds nothing and comes back empty.
    EXPECT_EQ(Rolagem::DescricaoCriatura(u8("Orc"), u8("Orc")), QString());
    EXPECT_EQ(Rolagem::DescricaoCriatura(u8("Orc Chefe"), u8("Chefe")), QString());
    EXPECT_EQ(Rolagem::DescricaoCriatura(u8("Orc"), u8("Humanoide de pele verde")), u8("Humanoide de pele verde"));

    const struct { const char *endereco; bool aceito; } enderecos[] = {
        {"https://imagens.example/orc.png", true}, {"http://example.org/a.jpg", true},
        {"file:///etc/passwd", false}, {"data:image/png;base64,AAAA", false}, {"ftp://example.org/a.png", false},
        {"/tmp/a.png", false}, {"https:///sem-host.png", false}, {"5", false}, {"", false},
    };
    for (const auto &e : enderecos)
        EXPECT_EQ(!Rolagem::EnderecoImagem(QLatin1String(e.endereco)).isEmpty(), e.aceito) << e.endereco;

    // Both arguments carry markup: the text must show up escaped, and the quote in the address
    // must not close the attribute it is written into.
    const QString pagina = Rolagem::PaginaAlvo(u8("<script>alert(1)</script> & \"mais\""), u8("https://x.example/o.png\"><b>"));
    EXPECT_FALSE(pagina.contains(QLatin1String("<script>")));
    EXPECT_TRUE(pagina.contains(QLatin1String("&lt;script&gt;")));
    EXPECT_FALSE(pagina.contains(QLatin1String("\"><b>")));
    EXPECT_TRUE(pagina.trimmed().endsWith(QLatin1String("</html>")));
    // A refused address leaves out the whole picture tag, not just its source.
    EXPECT_FALSE(Rolagem::PaginaAlvo(QString(), QStringLiteral("file:///etc/passwd")).contains(QLatin1String("<img")));
    EXPECT_TRUE(Rolagem::PaginaAlvo(QString(), QStringLiteral("https://x.example/o.png")).contains(QLatin1String("<img")));
}

TEST(Auto, LaterRequestsWin)
{
    using P = Rolagem::TPedidoAuto;
    // The sources are weighed from left to right, a later one replacing an earlier one: a pending
    // initiative alone gives category 5 with that choice, but with the request "Ataque" it gives 0
    // and the choice is emptied. A category of -1 means none is asked for. The last three rows
    // form a chain in which each answer names the next request: Ini01 prepares, Ini02 rolls, Ini03
    // closes and names nothing more.
    const struct { const char *cfn, *benef, *aguardando, *rAuto; P::Tipo tipo; int categoria; const char *escolha; const char *proximo; } casos[] = {
        {"FrmFichas", "", "", "", P::Nada, -1, "", ""},
        {"FrmFichas,FrmAcoes", "", "", "", P::Categoria, 5, "", ""},
        {"FrmFichas,FrmAcoes", "<AES>1", "", "", P::Nada, -1, "", ""},
        {"FrmFichas", "", "Iniciativa", "", P::Categoria, 5, "Iniciativa", ""},
        {"FrmFichas", "", "Iniciativa", "Ataque", P::Categoria, 0, "", ""},
        {"FrmFichas", "", "Teste de Ouvir", "", P::Categoria, 4, "Teste de Ouvir", ""},
        {"FrmINI", "", "", "Clima", P::Categoria, 5, "Clima Tempo", ""},
        {"FrmFichas", "", "", "Outras", P::Categoria, 5, "Outras Rolagens", ""},
        {"FrmINI", "", "Teste de Ouvir", "Iniciativas", P::Categoria, 5, "", ""},
        {"FrmFichas", "", "", "EOF", P::Categoria, 1, "", ""},
        {"FrmFichas", "", "Desarme", "AtaqueOP", P::Categoria, 0, "", ""},
        {"FrmINI", "", "Iniciativa", "Ini01", P::Preparar, 5, "", "Ini02"},
        {"FrmINI", "", "", "Ini02", P::Rolar, -1, "", "Ini03"},
        {"FrmINI", "", "", "Ini03", P::Fechar, -1, "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.cfn << " / " << c.aguardando << " / " << c.rAuto);
        const P p = Rolagem::PedidoAuto(QLatin1String(c.cfn), QLatin1String(c.benef), QString::fromUtf8(c.aguardando),
                               QLatin1String(c.rAuto));
        EXPECT_EQ(p.tipo, c.tipo);
        EXPECT_EQ(p.categoria, c.categoria);
        EXPECT_EQ(p.escolha, QString::fromUtf8(c.escolha));
        EXPECT_EQ(p.proximo, QLatin1String(c.proximo));
    }
    // These flags come along with a request and are not columns of the table, so each is checked
    // with one request that sets it.
    EXPECT_TRUE(Rolagem::PedidoAuto(QStringLiteral("FrmINI"), {}, {}, QStringLiteral("Iniciativas")).limpaIniPendente);
    EXPECT_TRUE(Rolagem::PedidoAuto(QStringLiteral("FrmFichas"), {}, {}, QStringLiteral("EOF")).expulsar);
    EXPECT_TRUE(Rolagem::PedidoAuto(QStringLiteral("FrmAcoes"), {}, {}, {}).alvosDeNovo);

    // In these rows 71 gives 0, 70 or surprise gives 1, and anything else 2. Ids are compared
    // whole, so "170,710" matches neither. The sheet reads the first list and allies the second,
    // which is why a 71 in the second list does nothing for the sheet.
    const struct { const char *org, *ativos, *ali; bool surpresa; int tipo; } ataque[] = {
        {"Ficha", "3,71", "", false, 0},   {"Ficha", "70", "", false, 1},  {"Ficha", "", "", true, 1},
        {"Ficha", "170,710", "", false, 2}, {"Ficha", "", "71", false, 2}, {"Aliados", "", "71", false, 0},
        {"Aliados", "", "70", false, 1},
    };
    for (const auto &a : ataque)
        EXPECT_EQ(Rolagem::TipoAtaqueAuto(QLatin1String(a.org), QLatin1String(a.ativos), QLatin1String(a.ali), a.surpresa), a.tipo)
            << a.org << " [" << a.ativos << "] [" << a.ali << "]";
}

TEST(Auto, TabletopEvents)
{
    // Each accepted state moves on by one, as 2 to 3, and 3 itself is not accepted, so an event
    // already taken up does not start again. A refused state gives zeros and an empty kind. The
    // last column says which difficulty field to read, and is 0 for extra damage, which has none.
    const struct { int estado; bool valido; int categoria; const char *tipo; int novo; int cd; } casos[] = {
        {2, true, 4, "Teste de Procurar", 3, 1},      {4, true, 4, "Teste de Operar Mecanismo", 5, 2},
        {6, true, 1, "AE_Dano Extra", 7, 0},          {12, true, 4, "Teste de Abrir Fechadura", 13, 1},
        {14, true, 3, "Teste de Força", 15, 2},       {3, false, 0, "", 0, 0},
        {0, false, 0, "", 0, 0},
    };
    for (const auto &c : casos) {
        const Rolagem::TEventoMesa e = Rolagem::EventoMesa(c.estado);
        EXPECT_EQ(e.valido, c.valido) << c.estado;
        EXPECT_EQ(e.categoria, c.categoria) << c.estado;
        EXPECT_EQ(e.tipo, QString::fromUtf8(c.tipo)) << c.estado;
        EXPECT_EQ(e.novoEstado, c.novo) << c.estado;
        EXPECT_EQ(e.campoCD, c.cd) << c.estado;
    }
}

TEST(Fechamento, HandBacksByOpenerAndRequest)
{
    EXPECT_FALSE(Rolagem::FechaSozinho(QStringLiteral("FrmFichas")));
    // The last two names of the test show that forms are matched whole: FrmFichas2 closes by
    // itself although FrmFichas does not.
    EXPECT_FALSE(Rolagem::FechaSozinho(QStringLiteral("FrmMagias,FrmINI")));
    EXPECT_TRUE(Rolagem::FechaSozinho(QStringLiteral("FrmAliados")));
    EXPECT_TRUE(Rolagem::FechaSozinho(QStringLiteral("FrmFichas2")));

    // The helper forms are taken off the chain, leaving the one that opened it. In each row
    // exactly one of the three flags is set: FrmVTT in the chain continues at the table, a pending
    // resisted attack straight from the sheet or tracker asks for the opposed test, and the rest
    // clear what was pending.
    const struct { const char *cfn, *aguardando; bool evento; const char *depois; bool mesa, limpa, resistido; } casos[] = {
        {"FrmFichas,FrmAcoes,FrmMagias", "Desarme", false, "FrmFichas", false, true, false},
        {"FrmFichas,FrmVTT", "Agarrar", false, "FrmFichas", true, false, false},
        {"FrmINI,FrmVTT", "", true, "FrmINI", true, false, false},
        {"FrmINI", "", false, "FrmINI", false, true, false},
        {"FrmINI", "Encontrão", false, "FrmINI", false, false, true},
        {"FrmFichas", "Imobilizar", false, "FrmFichas", false, false, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.cfn << " / " << c.aguardando);
        // The pending text is read as UTF-8 because "Encontrão" is not plain ASCII. As Latin-1 its
        // ã would turn into two characters and the name would not match.
        const Rolagem::TFechamento f = Rolagem::Fechamento(QLatin1String(c.cfn), QString::fromUtf8(c.aguardando), c.evento);
        EXPECT_EQ(f.callingFormName, QLatin1String(c.depois));
        EXPECT_EQ(f.continuaMesa, c.mesa);
        EXPECT_EQ(f.limpaAguardando, c.limpa);
        EXPECT_EQ(f.testeResistido, c.resistido);
    }
    const Rolagem::TFechamento f = Rolagem::Fechamento(QStringLiteral("FrmFichas"), QStringLiteral("Agarrar"), false);
    // Title and memo are both built from the pending attack's name, and the memo adds the
    // instruction after a carriage return.
    EXPECT_EQ(f.tituloTeste, QStringLiteral("Ataque Resistido de Agarrar"));
    EXPECT_EQ(f.memoTeste, QStringLiteral("Ataque Resistido de Agarrar,\rRole pelo App ou Informe o Resultado!"));
}

}

/*
 * Checks the level page's display helpers, the text records of levels, skills and feats, the
 * experience log with the level it yields, and the decision taken when the sheet is closed. Inputs
 * are literals passed to static functions, so the tests share no state and can run in any order.
 * Record and log tests go both ways: grid cells or entries become delimited text, and such text is
 * read back. Any change to a separator, a column choice or a flag therefore shows up as a
 * differing literal.
 */
#include "Experiencia.h"
#include "Fechamento.h"
#include "PaginaNiveis.h"
#include "RegistrosFicha.h"

#include <gtest/gtest.h>

TEST(PaginaNiveis, CopulaComboDropsEmptyAndBlankItemsOnly)
{
    // Kept items are not trimmed: " x" keeps its leading blank, while an item made of blanks alone
    // counts as empty.
    const struct {
        const char *lista;
        QStringList itens;
    } casos[] = {
        {"a,,b, ,c", {"a", "b", "c"}},
        {"", {}},
        {",", {}},
        {",,", {}},
        {", ,", {}},
        {"a,a, x", {"a", "a", " x"}}, // repeats and other blanks stay
        {"a,,,b", {"a", "b"}},
        {"Fogo", {"Fogo"}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(PaginaNiveis::ItensCombo(QString::fromUtf8(c.lista)), c.itens) << c.lista;
}

TEST(PaginaNiveis, GridHeightsAndLevelItems)
{
    // Height is not simply proportional to rows: 20 and 25 rows give 24 each (480 and 600), but 3
    // rows give 89, which is 17 more than 3·24 = 72.
    EXPECT_EQ(PaginaNiveis::AlturaGrade(3), 89);
    EXPECT_EQ(PaginaNiveis::AlturaGrade(25), 600);
    EXPECT_EQ(PaginaNiveis::AlturaGrade(20), 480);
    EXPECT_EQ(PaginaNiveis::ItensNiveis(3), (QStringList{"01", "02", "03"}));
    EXPECT_TRUE(PaginaNiveis::ItensNiveis(0).isEmpty());
    // Both conditions must hold, level 1 and this exact method name. "Padrão Aleatório" shares the
    // first word and is still refused, so a prefix test would not do.
    EXPECT_TRUE(PaginaNiveis::AtributosEditaveis(1, QString::fromUtf8("Padrão (LdJ)")));
    EXPECT_FALSE(PaginaNiveis::AtributosEditaveis(2, QString::fromUtf8("Padrão (LdJ)")));
    EXPECT_FALSE(PaginaNiveis::AtributosEditaveis(1, QString::fromUtf8("Orgânicos")));
    EXPECT_FALSE(PaginaNiveis::AtributosEditaveis(1, QString::fromUtf8("Padrão Aleatório")));
}

TEST(Registros, LevelSkillAndFeatRecordsRoundTrip)
{
    // Level record: columns 0, 2, 3 and 4 of the grid row (column 1 is the key).
    const QStringList nivel{"12", "3", "2", "Guerreiro", "9"};
    EXPECT_EQ(RegistroNivel::Chave(3), "Nv3");
    EXPECT_EQ(RegistroNivel::Texto(nivel), "12|2|Guerreiro|9");
    EXPECT_EQ(RegistroNivel::Celulas("12|2|Guerreiro|9"), (QStringList{"12", "2", "Guerreiro", "9"}));
    // With three pieces the gap is filled before the last one, so "Mago" lands in the fourth cell
    // and the third is left empty.
    EXPECT_EQ(RegistroNivel::Celulas("12|2|Mago"), (QStringList{"12", "2", "", "Mago"}));

    // Skill record of a level-2 character: 2·2 + 4 = 8 cells, each closed by "|".
    const QStringList pericia{"12", "Escalar", "", "4", "S", "3", "S", "1", "sobra"};
    // The ninth cell, "sobra", lies past the 8 that level 2 allows and is cut off.
    EXPECT_EQ(RegistroPericia::Texto(pericia, 2), "12|Escalar||4|S|3|S|1|");
    // A short row is padded: level 1 needs 2·1 + 4 = 6 cells, so "7" is followed by five empty
    // ones, giving six bars.
    EXPECT_EQ(RegistroPericia::Texto({"7"}, 1), "7||||||");
    EXPECT_EQ(RegistroPericia::Decodifica("12|Escalar||4|S|3|S|1|", 8),
              (QStringList{"12", "Escalar", "", "4", "S", "3", "S", "1"}));

    // Feat slot record: at least two digits in the key.
    EXPECT_EQ(RegistroTalento::Chave(1), "Tal01");
    EXPECT_EQ(RegistroTalento::Chave(100), "Tal100");
    const QStringList tal{"53", "Classe", "Foco em Arma", "Espada Longa", "S", "7", "1", "<LST>", "", ""};
    const QString t = RegistroTalento::Texto(tal);
    // Grid columns 0, 2, 3, 5 and 6 are stored; "Classe", "S" and "<LST>" are not, so decoding
    // cannot bring them back.
    EXPECT_EQ(t, "<ID>53</ID><TAL>Foco em Arma</TAL><TP>Espada Longa</TP><ID_TB>7</ID_TB><DV>1</DV>");
    EXPECT_EQ(RegistroTalento::Decodifica(t), (RegistroTalento::TCampos{"53", "Foco em Arma", "Espada Longa", "7", "1"}));
}

TEST(LogXP, AddingToAnEmptyLogSeedsTheStartingExperience)
{
    // The empty text decodes to no entries, which is what lets the seed go in. It must happen
    // before the append, or the log would no longer be empty.
    QList<TEntradaXP> log = LogXP::Semeado(LogXP::Decodifica(""), "2000", "01/02/2024");
    log << TEntradaXP{"-500", u'A', "05/03/2024"};
    EXPECT_EQ(LogXP::Codifica(log), "2000<I>01/02/2024|-500<A>05/03/2024|");
    EXPECT_EQ(LogXP::Total(log), 1500);
    // A log that holds entries is never seeded again.
    EXPECT_EQ(LogXP::Semeado(log, "9999", "x"), log);
}

TEST(LogXP, EveryKindDecodesAndDeathEntriesKeepCounting)
{
    // Mixes the five kinds with three odd entries: a blank one, an amount that is not a number,
    // and "77" with neither kind nor date.
    const QString texto = "1000<I>01/01/2024|300<C>02/01/2024| |200<S>03/01/2024|-400<M>04/01/2024|50<A>05/01/2024|"
                          "abc<A>06/01/2024|77|";
    QList<TEntradaXP> log = LogXP::Decodifica(texto);
    ASSERT_EQ(log.size(), 7); // the blank entry is skipped
    QStringList nomes;
    for (const TEntradaXP &e : log)
        nomes << LogXP::NomeTipo(e.tipo);
    EXPECT_EQ(nomes, (QStringList{"Inicial", "Combate", QString::fromUtf8("Sessão"), "Morte", "Ajuste", "Ajuste", ""}));
    EXPECT_EQ(log[3], (TEntradaXP{"-400", u'M', "04/01/2024"}));
    EXPECT_EQ(log[6], (TEntradaXP{"77", QChar(), ""}));
    // Unreadable amounts count 0; the death loss stays after a later adjustment.
    log << TEntradaXP{"100", u'A', "07/01/2024"};
    // The sum is 1327: "abc" adds nothing, whereas "77" counts in full although it has no kind.
    EXPECT_EQ(LogXP::Total(log), 1000 + 300 + 200 - 400 + 50 + 77 + 100);
    EXPECT_TRUE(LogXP::Codifica(log).contains("-400<M>04/01/2024|"));
    for (const char *nome : {"Inicial", "Combate", "Sessão", "Ajuste", "Morte"})
        EXPECT_EQ(LogXP::NomeTipo(LogXP::TipoDoNome(QString::fromUtf8(nome))), QString::fromUtf8(nome));
}

TEST(LogXP, OnlyNonZeroWholeNumbersAreAdded)
{
    EXPECT_EQ(LogXP::QuantiaValida("500"), 500);
    EXPECT_EQ(LogXP::QuantiaValida("-500"), -500);
    EXPECT_EQ(LogXP::QuantiaValida(" 25 "), 25);
    // "1.5" and "12a" are refused whole, not cut to 1 or 12, and "-0" is treated as zero.
    for (const char *t : {"0", "-0", "", "abc", "-", "12a", "1.5"})
        EXPECT_FALSE(LogXP::QuantiaValida(t).has_value()) << t;
}

TEST(NivelXP, LevelAndEffectiveLevelFromTheTotal)
{
    // The effective level comes from the total, level n starting at 1000·n·(n − 1)/2, so 60 starts
    // at 1770000. The level is that minus the adjustment and may reach 0: 1000 with adjustment 2
    // gives 2 − 2 = 0. A negative total still gives 1.
    const struct {
        int total, ajuste, nivel, nep;
    } casos[] = {
        {999, 0, 1, 1}, {1000, 0, 2, 2}, {3000, 0, 3, 3}, {6000, 0, 4, 4}, {1770000, 0, 60, 60},
        {1000, 2, 0, 2}, {6000, 1, 3, 4}, {-50, 0, 1, 1},
    };
    for (const auto &c : casos) {
        const NivelXP::TNiveis n = NivelXP::DoTotal(c.total, c.ajuste);
        EXPECT_EQ(n.nivel, c.nivel) << c.total << " " << c.ajuste;
        EXPECT_EQ(n.nep, c.nep) << c.total << " " << c.ajuste;
    }
}

TEST(Fechamento, ClosePathsOfMasterAndPlayer)
{
    using S = TSituacaoFecha;
    TFechamento jogadorFim;
    jogadorFim.fechaVTT = jogadorFim.paraRetorno = jogadorFim.mostraHub = jogadorFim.limpaPer = true;
    TFechamento mestreFimHub;
    mestreFimHub.calculoAtivos = mestreFimHub.limpaPDJ = mestreFimHub.paraRetorno = mestreFimHub.mostraHub =
        mestreFimHub.limpaPer = true;
    // Differs from the hub case in a single flag, so the two ids decide nothing but whether the
    // hub is shown.
    TFechamento mestreFimFora = mestreFimHub;
    mestreFimFora.mostraHub = false;
    TFechamento soFicha;
    soFicha.mostraFicha = true;
    TFechamento mestreSai;
    mestreSai.limpaPDJ = mestreSai.limpaPer = true;

    // Ids are compared without outer blanks, so "7" matches " 7 ". In the last two cases the same
    // comparison decides whether the master returns to the sheet or leaves it.
    const struct {
        S s;
        TFechamento f;
    } casos[] = {
        {{S::Niveis, false, "7", "", true, false}, jogadorFim},
        {{S::Niveis, true, "7", " 7 ", true, true}, mestreFimHub},
        {{S::Niveis, true, "7", "8", true, true}, mestreFimFora},
        {{S::Niveis, true, "", "", true, true}, mestreFimFora}, // an empty id is never "in the hub"
        {{S::Niveis, false, "7", "", false, false}, soFicha},
        {{S::Niveis, true, "7", "7", false, false}, mestreSai},
        {{S::Identidade, true, "7", "7", false, false}, soFicha},
        {{S::Identidade, true, "7", "8", false, false}, mestreSai},
    };
    int i = 0;
    for (const auto &c : casos)
        EXPECT_EQ(Fechamento::Fechar(c.s), c.f) << "case " << i++;
    // The recalculation waits for the engine's form to have been shown.
    EXPECT_FALSE(Fechamento::Fechar({S::Niveis, true, "7", "7", true, false}).calculoAtivos);
}

TEST(Fechamento, AbandonedRollsAreLoggedForPlayersOnly)
{
    // The pending roll text is appended to the fixed sentence unchanged, its closing "\r"
    // included.
    EXPECT_EQ(Fechamento::LogAbandono("Sorteio do DV 3: 6\r", false),
              QString::fromUtf8("Rolou os Dados e Abandonou a edição da Ficha \rValores: Sorteio do DV 3: 6\r"));
    EXPECT_FALSE(Fechamento::LogAbandono("Sorteio do DV 3: 6\r", true));
    // Text that does not report a roll produces no log entry, even for a player.
    EXPECT_FALSE(Fechamento::LogAbandono("Talento forçado", false));
    EXPECT_FALSE(Fechamento::LogAbandono("", false));
}

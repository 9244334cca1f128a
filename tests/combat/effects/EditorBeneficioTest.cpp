// The benefit editor's string: every control written and read back, the strings the
// editor is known to write, and what the rules engine's reader makes of them.
#include "BeneficioTexto.h"
#include "EditorBeneficio.h"

#include <QHash>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The rules look-ups answered from small tables.
class ConsultasTabela : public EditorBeneficio::IConsultas {
public:
    // These ids differ from list positions: Competência is type 6 here but sits at position 10 of
    // ListaTipos. The editor's panel holds the position, the string holds this id, and the
    // look-ups translate between the two.
    QHash<QString, int> tipos{{QStringLiteral("Competência"), 6}, {QStringLiteral("Moral"), 9},
                              {QStringLiteral("Sorte"), 14}};
    // The keys carry the whole label with its tag, so a look-up by the bare name "Derrubar" would
    // miss. Id 20 is the one the hand-written string below uses, and it reads back as position 5
    // of the action row.
    QHash<QString, int> acoes{{QStringLiteral("Agarrar <AGA>"), 14}, {QStringLiteral("Derrubar <DER>"), 20},
                              {QStringLiteral("Pontos de Fé <PFE>"), 38}};
    // Feat ids are text, unlike the two tables above, because an unknown feat answers "#" rather
    // than 0.
    QHash<QString, QString> talentos{{QStringLiteral("Esquiva"), QStringLiteral("12")},
                                     {QStringLiteral("Ataque Poderoso"), QStringLiteral("30")}};
    // Keyed by id, the other way round from the tables above, since the interface asks only for a
    // spell's name. The names must match those in the test rows, because a panel read back gets
    // its names from here.
    QHash<QString, QString> magias{{QStringLiteral("7"), QStringLiteral("Bola de Fogo")},
                                   {QStringLiteral("8"), QStringLiteral("Luz")},
                                   {QStringLiteral("9"), QStringLiteral("Invisibilidade")}};

    // An unknown name gives 0, an id that no entry of the table has.
    int IdTipoBonus(const QString &nome) override { return tipos.value(nome, 0); }
    // key() searches by value and gives a null string when nothing matches. Text that is not a
    // number becomes 0 through toInt() and so finds no name either.
    QString NomeTipoBonus(const QString &id) override { return tipos.key(id.toInt()); }
    int IdAcao(const QString &acao) override { return acoes.value(acao, 0); }
    QString NomeAcao(const QString &id) override { return acoes.key(id.toInt()); }
    // The "#" for an unknown feat goes into the string as it stands: the feat "Inexistente" is
    // written as "<TAL>#[]|" in StringsConhecidas.
    QString IdTalento(const QString &nome) override { return talentos.value(nome, QStringLiteral("#")); }
    QString NomeTalento(const QString &id) override { return talentos.key(id); }
    QString NomeMagia(const QString &id) override { return magias.value(id); }
};

// Ids 1, 12 and 30 are deliberately unlike the positions 0, 1 and 2, so a string written with
// positions in place of ids fails. Pericias[1] with value 2 has to come out as "12[2]".
QList<EditorBeneficio::TPericia> pericias()
{
    return {{QStringLiteral("1"), QStringLiteral("Acrobacia"), {}, {}},
            {QStringLiteral("12"), QStringLiteral("Esconder-se"), {}, {}},
            {QStringLiteral("30"), QStringLiteral("Sobrevivência"), {}, {}}};
}

// Wraps the editor's static calls so that each test names only what it varies: the panel or
// string, the temporary side and the variant.
class EditorBeneficioTest : public ::testing::Test {
protected:
    ConsultasTabela c;

    QString monta(const EditorBeneficio::TPainel &p, EditorBeneficio::Variante v = EditorBeneficio::Variante::Bonus) { return EditorBeneficio::Monta(p, v, c); }
    // Reading starts from a clean panel that already holds the skill rows; temporario sets that
    // panel's side before the string is read.
    EditorBeneficio::TPainel le(const QString &s, bool temporario = true, EditorBeneficio::Variante v = EditorBeneficio::Variante::Bonus)
    {
        return EditorBeneficio::Le(s, v, EditorBeneficio::Limpo(pericias(), temporario), c);
    }
};

// muda changes one control, or a few that belong together, on a clean panel, so a failure points
// at the control named in nome.
struct CasoControle {
    const char *nome;
    bool temporario;
    std::function<void(EditorBeneficio::TPainel &)> muda;
};

} // namespace

// Each control alone, written and read back, gives the same panel; the reader of the
// rules engine sees exactly one statement, the one written.
TEST_F(EditorBeneficioTest, CadaControleVoltaDaString)
{
    // Numbers given to p.Tipo, p.TpAtq, p.Acao1, p.DnD and the like are positions in the editor's
    // lists, so inserting an entry in a list shifts what these cases mean. Cases with false are
    // permanent benefits: extra feats and spell-like abilities are tried on that side only.
    const QList<CasoControle> casos = {
        {"For", true, [](EditorBeneficio::TPainel &p) { p.For = "2"; }},
        {"Des", true, [](EditorBeneficio::TPainel &p) { p.Des = "-1"; }},
        {"Con", true, [](EditorBeneficio::TPainel &p) { p.Con = "4"; }},
        {"Int", true, [](EditorBeneficio::TPainel &p) { p.Int = "NV/2"; }},
        {"Sab", true, [](EditorBeneficio::TPainel &p) { p.Sab = "1"; }},
        {"Car", true, [](EditorBeneficio::TPainel &p) { p.Car = "3"; }},
        {"Fort", true, [](EditorBeneficio::TPainel &p) { p.FORT = "2"; }},
        {"Ref", true, [](EditorBeneficio::TPainel &p) { p.REF = "-2"; }},
        {"Von", true, [](EditorBeneficio::TPainel &p) { p.VON = "1"; }},
        {"CA", true, [](EditorBeneficio::TPainel &p) { p.CA = "5"; }},
        {"PV", true, [](EditorBeneficio::TPainel &p) { p.PV = "10"; }},
        {"TT", true, [](EditorBeneficio::TPainel &p) { p.TT = "1"; }},
        {"INI", true, [](EditorBeneficio::TPainel &p) { p.INI = "4"; }},
        {"RM", true, [](EditorBeneficio::TPainel &p) { p.RM = "15"; }},
        {"RD com tipo", true, [](EditorBeneficio::TPainel &p) { p.RD = "5"; p.RDTP = "/magia"; }},
        {"RD sem barra", true, [](EditorBeneficio::TPainel &p) { p.RDTP = "10"; }},
        {"RCA", true, [](EditorBeneficio::TPainel &p) { p.RCA = "2"; }},
        {"Acerto e tipo", true, [](EditorBeneficio::TPainel &p) { p.AC = "1"; p.TpAtq = 3; }},
        {"Dano e tipo", true, [](EditorBeneficio::TPainel &p) { p.DN = "2"; p.TpAtq = 24; }},
        {"Ataque especial", true, [](EditorBeneficio::TPainel &p) { p.Aes = true; p.Nome = "Sopro"; }},
        {"Ataque especial com CD", true,
         [](EditorBeneficio::TPainel &p) { p.Aes = true; p.Nome = "Sopro"; p.DN = "2d6"; p.CD = "15"; p.Tst = 2; p.Efe = 1; }},
        {"Dados de dano", true, [](EditorBeneficio::TPainel &p) { p.DnN = "3"; p.DnD = 4; p.DnM = 2; }},
        {"Cura somada", true, [](EditorBeneficio::TPainel &p) { p.DnCur = 1; p.DN = "2"; p.DnN = "1"; p.DnD = 5; p.DnM = 7; p.DnA = true; }},
        {"Modificador sem dado", true, [](EditorBeneficio::TPainel &p) { p.DnN = "2"; p.DnM = 3; }},
        {"Só o número", true, [](EditorBeneficio::TPainel &p) { p.DnN = "5"; }},
        {"Deslocamento", true, [](EditorBeneficio::TPainel &p) { p.Mov = "9"; p.MovTp = 4; }},
        {"Diminuir", true, [](EditorBeneficio::TPainel &p) { p.Tam = EditorBeneficio::Tamanho::Diminuir; }},
        {"Aumentar", true, [](EditorBeneficio::TPainel &p) { p.Tam = EditorBeneficio::Tamanho::Aumentar; }},
        {"Talento", true, [](EditorBeneficio::TPainel &p) { p.Tal = "Esquiva"; p.TalBon = "2"; }},
        {"Talentos extras", false, [](EditorBeneficio::TPainel &p) { p.NTA = 2; p.NTANv = 5; }},
        {"Especiais", true, [](EditorBeneficio::TPainel &p) { p.Esp1 = "Faro"; p.EspBon1 = "1"; p.Esp2 = "Voo"; p.EspBon2 = "-2"; }},
        {"Ações", true, [](EditorBeneficio::TPainel &p) { p.Acao1 = 1; p.AcaoBon1 = "4"; p.Acao2 = 8; p.AcaoBon2 = "1"; }},
        {"Ação só na segunda", true, [](EditorBeneficio::TPainel &p) { p.Acao2 = 5; p.AcaoBon2 = "2"; }},
        {"Perícias", true,
         [](EditorBeneficio::TPainel &p) { p.Pericias[0].val = "2"; p.Pericias[2].val = "4"; p.Pericias[2].tipo = "Sorte"; }},
        {"Última perícia", true, [](EditorBeneficio::TPainel &p) { p.Pericias.last().val = "3"; }},
        {"Tipo Moral e duração", true, [](EditorBeneficio::TPainel &p) { p.Tipo = 23; p.Dur = "10"; p.For = "2"; }},
        {"Permanente", false, [](EditorBeneficio::TPainel &p) { p.CA = "1"; }},
        {"Três habilidades", false,
         [](EditorBeneficio::TPainel &p) {
             // The names must be the ones NomeMagia gives for 7, 8 and 9, or the panel read back
             // would differ. The last field tells abilities from spells: in the string, rows
             // marked "Magia" are also listed under <MAG>, which is how the kind survives the
             // round trip.
             p.Hsm = {{"7", "Bola de Fogo", "1/dia", "5", "3", "HSM"},
                      {"8", "Luz", "Ilimitado", "1", "3", "Magia"},
                      {"9", "Invisibilidade", "3/dia", "4", "5", "HSM"}};
         }},
    };
    for (const CasoControle &k : casos) {
        SCOPED_TRACE(k.nome);
        // Every case gets a new clean panel, so nothing set by an earlier case reaches the next
        // one.
        EditorBeneficio::TPainel p = EditorBeneficio::Limpo(pericias(), k.temporario);
        k.muda(p);
        const QString s = monta(p);
        // An empty string would make the checks below say nothing about the control, and ASSERT
        // leaves the whole test here, so later cases do not run.
        ASSERT_FALSE(s.isEmpty());
        // The splitter must return one element equal to the input. A second element, or a trimmed
        // one, would mean the rules engine reads something other than what was written.
        EXPECT_EQ(Uteis::BenefitStatements(s), QStringList{s});
        // The name is the host's: reading leaves it as the host has it.
        EditorBeneficio::TPainel base = EditorBeneficio::Limpo(pericias(), k.temporario);
        // The comparison covers Nome too, and the special attack cases set it to "Sopro"; without
        // this copy they would differ in the name alone.
        base.Nome = p.Nome;
        const EditorBeneficio::TPainel lido = EditorBeneficio::Le(s, EditorBeneficio::Variante::Bonus, base, c);
        EXPECT_EQ(lido, p) << s.toStdString();
        // Writing the panel again must give the same text, so opening and saving a benefit without
        // touching it leaves it unchanged.
        EXPECT_EQ(monta(lido), s);
    }
}

TEST_F(EditorBeneficioTest, StringsConhecidas)
{
    struct Caso {
        const char *nome;
        bool temporario;
        std::function<void(EditorBeneficio::TPainel &)> muda;
        const char *esperado;
    };
    // Exact text, because the round trip above would also pass if writer and reader shared a
    // mistake. Typed separators are dropped: "2|<CA>9@2" becomes "2CA92" and cannot open a
    // statement of its own. With a save, the damage 2d6 stands both in <DN> and after "<Fort|". A
    // temporary benefit writes <BC> and <ROD>, a permanent one <BF> and no duration, and Tipo -1
    // leaves out <BTP>.
    const QList<Caso> casos = {
        {"Aumentar sozinho", true, [](EditorBeneficio::TPainel &p) { p.Tam = EditorBeneficio::Tamanho::Aumentar; }, "<BTP>6|<BC><ATM>|<ROD>99|"},
        {"Dano sozinho", true, [](EditorBeneficio::TPainel &p) { p.DN = "2"; }, "<BTP>6|<BC><DN>2|<TPA>ACC|<ROD>99|"},
        {"Ataque especial sem CD", true, [](EditorBeneficio::TPainel &p) { p.Aes = true; p.Nome = "Sopro"; },
         "<BTP>6|<BC><AES>Sopro|<ROD>99|"},
        {"Fortitude reduz", true,
         [](EditorBeneficio::TPainel &p) { p.Aes = true; p.Nome = "Sopro"; p.DN = "2d6"; p.CD = "15"; p.Tst = 1; p.Efe = 2; },
         "<BTP>6|<BC><DN>2d6|<AES>Sopro|<Fort|2d6<CDA>15|Reduz|<TPA>ACC|<ROD>99|"},
        {"Cura somada", true,
         [](EditorBeneficio::TPainel &p) { p.DnCur = 1; p.DN = "2"; p.DnN = "1"; p.DnD = 5; p.DnM = 7; p.DnA = true; p.TpAtq = -1; },
         "<BTP>6|<BC><DN>2|<CUR>2(1d8+BSAB)DNA|<ROD>99|"},
        {"Especial só na segunda", true, [](EditorBeneficio::TPainel &p) { p.Esp2 = "Faro"; p.EspBon2 = "2"; },
         "<BTP>6|<BC><ESP>,Faro[2]|<ROD>99|"},
        {"Perícias com tipo", true,
         [](EditorBeneficio::TPainel &p) { p.Pericias[1].val = "2"; p.Pericias[2].val = "4"; p.Pericias[2].tipo = "Sorte"; },
         "<BTP>6|<BC><PRC>12[2],30[4](Sorte)|<ROD>99|"},
        {"RD sem barra", true, [](EditorBeneficio::TPainel &p) { p.RDTP = "5"; }, "<BTP>6|<BC><RD>5|<ROD>99|"},
        {"Sem tipo escolhido", false, [](EditorBeneficio::TPainel &p) { p.Tipo = -1; p.Tal = "Inexistente"; }, "<BF><TAL>#[]|"},
        {"Temporário sem habilidades", true,
         [](EditorBeneficio::TPainel &p) { p.For = "1"; p.Hsm = {{"7", "Bola de Fogo", "1/dia", "5", "3", "Magia"}}; },
         "<BTP>6|<BC><FOR>1|<ROD>99|"},
        {"Habilidades e magias", false,
         [](EditorBeneficio::TPainel &p) {
             // The row without an id is skipped. Row 7 appears in <HSM> and again in <MAG> because
             // it is marked "Magia"; row 9 appears in <HSM> only.
             p.Hsm = {{"7", "Bola de Fogo", "1/dia", "5", "3", "Magia"},
                      {"", "Sem id", "1/dia", "1", "3", "Magia"},
                      {"9", "Invisibilidade", "3/dia", "4", "5", "HSM"}};
         },
         "<BTP>6|<BF><HSM>7[1/dia][5][3]-9[3/dia][4][5]-|<MAG>7|"},
        {"Separadores digitados", true, [](EditorBeneficio::TPainel &p) { p.For = "2|<CA>9@2"; }, "<BTP>6|<BC><FOR>2CA92|<ROD>99|"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        EditorBeneficio::TPainel p = EditorBeneficio::Limpo(pericias(), k.temporario);
        k.muda(p);
        // The expected texts are UTF-8 literals, so they are converted explicitly before the
        // comparison.
        EXPECT_EQ(monta(p), QString::fromUtf8(k.esperado));
    }
}

TEST_F(EditorBeneficioTest, PainelVazioNaoEscreveNada)
{
    EditorBeneficio::TPainel p = EditorBeneficio::Limpo(pericias());
    // Bonus type, attack type and duration only qualify a benefit. With no value to qualify they
    // must not produce a string, or a benefit that grants nothing would be stored.
    p.Tipo = 23;
    p.TpAtq = 4;
    p.Dur = "5";
    EXPECT_EQ(monta(p), QString());
    EXPECT_EQ(monta(p, EditorBeneficio::Variante::Catalogo), QString());
    // The way back: an empty string reads as the clean panel, so empty and clean stand for each
    // other.
    EXPECT_EQ(le(QString()), EditorBeneficio::Limpo(pericias()));
}

TEST_F(EditorBeneficioTest, LeituraDeStringsEscritasAMao)
{
    // A bracketed suffix of the armour class is dropped; the second action stays second
    // and the first row keeps its blank; a lone second special ability reads into row 1.
    EditorBeneficio::TPainel p = le(QStringLiteral("<BF><CA>2[Natural]|<AÇA>,20[3]|<ESP>,Faro[2]|<BTP>9|"), false);
    EXPECT_EQ(p.CA, "2");
    // Position 0 is the blank row. The comma before "20[3]" holds the first place, so the action
    // must not move up into it.
    EXPECT_EQ(p.Acao1, 0);
    // Id 20 goes through NomeAcao to "Derrubar <DER>", which is position 5 of the action list.
    EXPECT_EQ(p.Acao2, 5);
    EXPECT_EQ(p.AcaoBon2, "3");
    EXPECT_EQ(p.Esp1, "Faro");
    EXPECT_EQ(p.EspBon1, "2");
    EXPECT_TRUE(p.Esp2.isEmpty());
    EXPECT_EQ(p.Tipo, EditorBeneficio::ListaTipos().indexOf("Moral"));
    // The writer uses its own order: <BTP> moves from last to first and <ESP> comes before <AÇA>,
    // the reverse of the input. The ability now held in row 1 is still written with the leading
    // comma, so that part of the text does not change.
    EXPECT_EQ(monta(p), "<BTP>9|<BF><CA>2|<ESP>,Faro[2]|<AÇA>,20[3]|");

    // The save is found in any letter case; an unknown code, die or position shows nothing.
    p = le(QStringLiteral("<BC><AES>X|<von|1<CDA>12|Anula|<TPA>ZZZ|<DAN>(2d20)|<MOV>x[6]|<NTA>x[y]|<ROD>3|"));
    EXPECT_TRUE(p.Aes);
    // "von" in lower case is matched to position 3 of the save list, and "Anula" to position 1 of
    // the effect list.
    EXPECT_EQ(p.Tst, 3);
    EXPECT_EQ(p.Efe, 1);
    EXPECT_EQ(p.CD, "12");
    // -1 means nothing selected, which differs from position 0, a real entry of the list.
    EXPECT_EQ(p.TpAtq, -1);
    // The number of dice survives although the d20 is not offered: "2d20" gives 2 for the count
    // and -1 for the die.
    EXPECT_EQ(p.DnN, "2");
    EXPECT_EQ(p.DnD, -1);
    EXPECT_EQ(p.MovTp, -1);
    // The value in brackets is kept even though "x" is no position in the movement list.
    EXPECT_EQ(p.Mov, "6");
    EXPECT_EQ(p.Dur, "3");

    // Reading on the temporary side leaves the spell-like grid empty; the catalogue reads
    // its kind from the marker and neither the abilities nor the extra feats.
    EXPECT_TRUE(le(QStringLiteral("<BF><HSM>7[1/dia][5][3]-|"), true).Hsm.isEmpty());
    // The starting panel is temporary, so Temporario can become false only through the <BF>
    // marker.
    const EditorBeneficio::TPainel cat = le(QStringLiteral("<BF><HSM>7[1/dia][5][3]-|<NTA>2[3]|<FOR>1|"), true, EditorBeneficio::Variante::Catalogo);
    EXPECT_FALSE(cat.Temporario);
    EXPECT_TRUE(cat.Hsm.isEmpty());
    EXPECT_EQ(cat.NTA, 0);
    // No <BTP> stands in the string read, so the 6 is the clean panel's Competência, written out
    // with the one statement kept.
    EXPECT_EQ(monta(cat, EditorBeneficio::Variante::Catalogo), "<BTP>6|<BF><FOR>1|");
    // The reverse case: a permanent starting panel turns temporary through <BC>.
    EXPECT_TRUE(le(QStringLiteral("<BC><FOR>1|"), false, EditorBeneficio::Variante::Catalogo).Temporario);
}

TEST_F(EditorBeneficioTest, LerNaoDeixaValorDaStringAnterior)
{
    // Fills a type, an ability, a skill row, the size and the duration, so that each would show if
    // the next reading left it alone.
    EditorBeneficio::TPainel cheio = le(QStringLiteral("<BTP>9|<BC><FOR>4|<PRC>1[2]|<ATM>|<ROD>5|"));
    // The full panel is passed as the base on purpose: Le must clear it before applying the
    // string, while keeping its skill rows.
    const EditorBeneficio::TPainel depois = EditorBeneficio::Le(QStringLiteral("<BC><DES>1|"), EditorBeneficio::Variante::Bonus, cheio, c);
    EditorBeneficio::TPainel esperado = EditorBeneficio::Limpo(pericias());
    esperado.Des = "1";
    EXPECT_EQ(depois, esperado);
}

TEST_F(EditorBeneficioTest, ListasFixas)
{
    // The panel stores positions in these lists, so their length and order count. With 25 entries
    // the last position is 24, the one the "Dano e tipo" case uses.
    EXPECT_EQ(EditorBeneficio::ListaTpAtq().size(), 25);
    // The four "--" entries are separators without a code, which leaves 21 that can be written.
    EXPECT_EQ(EditorBeneficio::ListaTpAtq().count("--"), 4);
    EXPECT_EQ(EditorBeneficio::ListaTipos().size(), 35);
    // Matches the clean panel's type: position 10 is the Competência that gives "<BTP>6"
    // throughout this file.
    EXPECT_EQ(EditorBeneficio::ListaTipos()[10], "Competência");
    EXPECT_EQ(EditorBeneficio::ListaNTANv().size(), 21);
    // Every entry with a code maps back to itself.
    for (int i = 0; i < EditorBeneficio::ListaTpAtq().size(); ++i) {
        const QString codigo = EditorBeneficio::CodigoTpAtq(EditorBeneficio::ListaTpAtq()[i]);
        EXPECT_EQ(codigo.isEmpty(), EditorBeneficio::ListaTpAtq()[i] == "--");
        // Separators share the empty code, so they have no position of their own to map back to.
        if (!codigo.isEmpty())
            EXPECT_EQ(EditorBeneficio::PosicaoCodigo(codigo), i);
    }
}

// A grant in a list reads as words, never as its tags.
TEST_F(EditorBeneficioTest, AGrantReadsAsWordsInALists)
{
    // The value keeps its minus sign, and one round takes the singular "rodada"; the next case
    // shows the added plus sign and the plural.
    EXPECT_EQ(EditorBeneficio::Resumo(QStringLiteral("<BTP>6|<BC><CA>-2|<ROD>1|"), c),
              QString::fromUtf8("CA -2 (Competência, 1 rodada)"));
    EXPECT_EQ(EditorBeneficio::Resumo(QStringLiteral("<BTP>9|<BC><FOR>2|<AC>1|<ROD>10|"), c),
              QString::fromUtf8("For +2, Ataque +1 (Moral, 10 rodadas)"));
    // With neither type nor duration the parentheses are left out altogether.
    EXPECT_EQ(EditorBeneficio::Resumo(QStringLiteral("<BF><CA>1|"), c), QString::fromUtf8("CA +1"));
    EXPECT_EQ(EditorBeneficio::Resumo(QString(), c), QString());
    for (const char *t : {"<BTP>6|<BC><CA>-2|<ROD>1|", "<BTP>9|<BC><FOR>2|<AC>1|<ROD>10|", "<BF><CA>1|"})
        EXPECT_FALSE(EditorBeneficio::Resumo(QString::fromUtf8(t), c).contains(QLatin1Char('<'))) << t;
}

// The attack grid on the open character: its rows from the sheet, a recalculation pass
// over every row (golden files for three characters), the sheet keys it writes and the
// weapon glyph's worst breakage, which belongs to one character and one pass.
#include "ArmasFixture.h"
#include "PersonagemRegras.h"

#include "Beneficios.h"
#include "CalculoBase.h"
#include "GradeAtaques.h"
#include "Listas.h"
#include "Numeros.h"

#include <QDir>
#include <QFile>

namespace {

// Drives the attack grid with a fake item source and a recorder of image calls, in place of the
// real form. A test fills the global character state and the sheet's attack list, then passagem()
// recalculates the rows and turns the results into one text. That text is compared with a stored
// file and with a second pass, which must not add anything to the first. The helpers write to
// shared state, so they must run before the pass, and classe() before talento().
struct Imagens : IImagensFicha {
    QStringList chamadas;
    void SetImagem(ImagemDano i, int largura, int indice) override
    {
        // Only weapon images are kept, as width:index, so other glyphs cannot disturb the expected
        // strings.
        if (i == ImagemDano::Arma)
            chamadas << QStringLiteral("%1:%2").arg(largura).arg(indice);
    }
};

std::string u8Grade(const QString &t)
{
    return t.toStdString();
}

class GradeAtaques_ : public PersonagemRegras_ {
protected:
    // fonte and imagens are handed to grade by address. Declared before it, fonte already exists
    // when grade is built, and both are destroyed after it.
    FonteTeste fonte;
    Imagens imagens;
    TGradeAtaques grade{&fonte};

    void SetUp() override
    {
        PersonagemRegras_::SetUp();
        sql(armas::Linhas());
        grade.imagensFicha(&imagens);
        // This list lives outside the fixture; extras left by an earlier test would otherwise
        // reach the results.
        GradeAtaques::DanosExtras().clear();
    }

    // The attack list as the tab stores it: "id|name|hand|kind|AC|DN|improvised".
    void lista(const QStringList &registros)
    {
        // The count includes the unarmed attack, which the callers pass as the first record. Keys
        // start at ATQ_01, and the bar added to each record closes its seventh field, so callers
        // leave that one out.
        grava("Ataques", "QTD", QString::number(registros.size()));
        for (int i = 0; i < registros.size(); ++i)
            grava("Ataques", u8Grade(QStringLiteral("ATQ_%1").arg(i + 1, 2, 10, QLatin1Char('0'))).c_str(), registros[i] + '|');
    }
    static void grava(const char *secao, const char *chave, const QString &v)
    {
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", QString::fromUtf8(secao), QString::fromUtf8(chave), v);
    }
    // idLinha identifies this one held item and id the weapon it is; the breakage test keys its
    // data by the former. The item goes into both itens and the sorted id list PerAllItm, which
    // must agree.
    static void segura(const QString &idLinha, const QString &id, const QString &nome, const QString &custom = {})
    {
        QStringList h(16);
        h[0] = idLinha;
        h[1] = id;
        h[2] = nome;
        h[4] = QStringLiteral("1");
        h[13] = custom;
        EstadoPersonagem().itens << h;
        EstadoPersonagem().PerAllItm = Uteis::ListInsertSorted(id, EstadoPersonagem().PerAllItm);
    }
    // Adds the talent to the table and to the sorted id list, so that both hold it.
    static void talento(const QString &id, const QString &nome, const QString &tipo = {})
    {
        QStringList l(ColTalento::Colunas);
        l[ColTalento::Id] = id;
        l[ColTalento::Texto] = nome;
        l[ColTalento::Tipo] = tipo;
        EstadoPersonagem().talentos << l;
        EstadoPersonagem().PerAllTal = Uteis::ListInsertSorted(id, EstadoPersonagem().PerAllTal);
    }
    // Modifiers are derived from the scores here, so a test cannot set a pair that disagrees.
    static void atributos(std::array<int, 6> a)
    {
        for (int i = 0; i < 6; ++i) {
            EstadoPersonagem().atributosImpressos[i] = a[i];
            EstadoPersonagem().modificadoresImpressos[i] = Uteis::AbilityModifier(a[i]);
        }
    }
    // Row 0 of the level table holds headings and row 1 the class. The last line replaces the
    // talent table with a single blank row, so calling this after talento() would lose the
    // talents.
    static void classe(const QString &id, int nivel, double bba)
    {
        PersonagemRegras().niveisClasse = {QStringList{"ID", "NV"}, QStringList{id, QString::number(nivel)}};
        PersonagemRegras().bba = bba;
        EstadoPersonagem().talentos = {QStringList(ColTalento::Colunas)};
    }

    // One recalculation pass as step 9 makes it; the text and columns 8 to 19 of every
    // row, then the joined attack records.
    QString passagem()
    {
        QString t;
        // Done before any row is selected; its result is read from the sheet key and not from a
        // cell.
        grade.CalculaATQ(QStringLiteral("Toque à Distância"));
        t += QStringLiteral("ToqueDistancia=") + Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Ataques", "ToqueDistancia") + '\n';
        QString registros;
        // Row 0 holds the headings.
        for (int r = 1; r < grade.LinhasATQ(); ++r) {
            // The row is selected before the calculation, because CalculaATQ receives only a name,
            // and the cells read afterwards are those of this row.
            grade.SelecionaATQ(r);
            const QString nome = grade.CelulaATQ(ColAtq::Arma, r);
            const QStringList memo = grade.CalculaATQ(nome);
            t += QStringLiteral("== %1 %2\n").arg(r).arg(nome) + memo.join('\n') + '\n';
            // Stops before Descricao, which is handled separately below.
            for (int c = ColAtq::AcertoTotal; c < ColAtq::Descricao; ++c)
                t += QStringLiteral("  [%1] ").arg(c) + grade.CelulaATQ(c, r) + '\n';
            const QString descricao = grade.CelulaATQ(ColAtq::Descricao, r);
            // The description should be the opening part of the calculation text just written.
            // When it is, a short marker replaces it; otherwise the whole text goes into the
            // output, where a comparison shows it. An empty description also counts as a match.
            t += QStringLiteral("  [19] ") +
                 (memo.join('\r').startsWith(descricao) ? QStringLiteral("o texto até o dano")
                                                         : QStringLiteral("outro: ") + descricao) +
                 '\n';
            registros += grade.CelulaATQ(ColAtq::Registro, r);
        }
        t += QStringLiteral("Toque=") + Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Ataques", "Toque") + '\n';
        t += QStringLiteral("Registros=") + registros + '\n';
        return t;
    }

    // Compares with tests/character/referencia/ataques/<nome>.txt; TAVRO_ATUALIZA_REFERENCIA=1
    // writes it instead.
    static void confere(const QString &nome, const QString &obtido)
    {
        const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/referencia/ataques/") + nome +
                                QStringLiteral(".txt");
        // In this mode the file is replaced and nothing is compared, so such a run says nothing
        // about whether the results are right.
        if (qEnvironmentVariableIsSet("TAVRO_ATUALIZA_REFERENCIA")) {
            QDir().mkpath(QFileInfo(caminho).path());
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(obtido.toUtf8());
            return;
        }
        QFile f(caminho);
        // A failed assertion leaves only this function; the calling test is marked as failed but
        // goes on to its second pass.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << u8Grade(caminho);
        EXPECT_EQ(u8Grade(QString::fromUtf8(f.readAll())), u8Grade(obtido));
    }
};

}

TEST_F(GradeAtaques_, TheRowsComeFromTheSheet)
{
    struct Caso {
        const char *qtd;
        QStringList registros;
        const char *itens;
        const char *esperado; // columns 0 to 6 of rows 1.., rows joined by ";"
    } casos[] = {
        {nullptr, {}, "", "727|Ataque Desarmado|Hábil|BA|||"},
        {nullptr, {}, "3517", "3517|Ataque Desarmado|Hábil|BA|||"},
        {"0", {}, "", "727|Ataque Desarmado|Hábil|BA|||"},
        // Row 1 keeps its id and name; a key without "|" sets nothing; missing keys leave
        // empty rows.
        {"4", {"72|Espada Longa|Duas|UN|1|2|", "41|Adaga|InábilD|BA|||", "sem barras"}, "",
         "727|Ataque Desarmado|Duas|UN|1|2|;41|Adaga|InábilD|BA|||;||||||;||||||"},
    };
    for (const Caso &c : casos) {
        // Empties the section so that keys of the previous case do not fill rows of this one. A
        // null qtd then really means a missing QTD key.
        Uteis::MemIniOp(Uteis::Doc::Ficha, "E", "Ataques", "", "");
        if (c.qtd)
            grava("Ataques", "QTD", QString::fromLatin1(c.qtd));
        // Writes the records as they are, without the bar that lista() adds, so that malformed
        // text can be tested.
        for (int i = 0; i < c.registros.size(); ++i)
            grava("Ataques", u8Grade(QStringLiteral("ATQ_%1").arg(i + 1, 2, 10, QLatin1Char('0'))).c_str(), c.registros[i]);
        // Decides the id of the unarmed row: 727 normally, 3517 when that id is among the held
        // items, as in the second case.
        EstadoPersonagem().PerAllItm = QString::fromLatin1(c.itens);
        grade.CarregaFicha();
        QStringList linhas;
        for (int r = 1; r < grade.LinhasATQ(); ++r)
            linhas << grade.Grade()[r].mid(0, 7).join('|');
        EXPECT_EQ(u8Grade(linhas.join(';')), c.esperado) << (c.qtd ? c.qtd : "-");
        EXPECT_EQ(grade.Grade()[0].value(ColAtq::AcertoTotal), QStringLiteral("acerto final"));
    }
}

// A level-11 fighter with five weapons, two of them in a double attack.
TEST_F(GradeAtaques_, GoldenFighterWithFiveWeapons)
{
    // Must come before the talents below, since it resets their table.
    classe("1", 11, 11);
    atributos({18, 13, 14, 10, 12, 8});
    talento("201", "Foco em Arma", "Espada Longa");
    talento("202", "Especialização em Arma", "Espada Longa");
    talento("115", "Combater com Duas Armas");
    EstadoPersonagem().proficienciaArmas = QStringLiteral("SIM,COM");
    EstadoPersonagem().registroTamanho = QStringLiteral("<AC_CA>0</AC_CA>");
    EstadoPersonagem().valorPoder = 2;
    segura("701", "72", "Espada Longa");
    segura("702", "41", "Adaga");
    segura("703", "90", "Montante");
    segura("704", "60", "Arco Longo Composto", "<CREF>4|");
    segura("705", "80", "Lança Montada", "<CHAB>12|");
    // The sword and the dagger, marked Hábil D and InábilD, form the double attack. The other rows
    // vary one option each: Montante has 2 in the DN field, the bow 1 in AC, and the lance uses
    // the kind UN.
    lista({"727|Ataque Desarmado|Hábil|BA|||", "72|Espada Longa|Hábil D|BA|||", "41|Adaga|InábilD|BA|||",
           "90|Montante|Duas|BA||2|", "60|Arco Longo Composto|Duas|BA|1||", "80|Lança Montada|Hábil|UN|||"});
    const QString primeira = passagem();
    confere(QStringLiteral("guerreiro-11"), primeira);
    // Repeating the pass on unchanged state must give the same text, so no bonus may pile up from
    // one pass to the next.
    EXPECT_EQ(u8Grade(passagem()), u8Grade(primeira));
}

// A level-9 monk, unarmed and with a kama, during a charge.
TEST_F(GradeAtaques_, GoldenMonkChargingUnarmedAndWithAKama)
{
    classe("9", 9, 6);
    atributos({14, 14, 12, 10, 16, 8});
    EstadoPersonagem().proficienciaArmas = QStringLiteral("SIM,120");
    segura("711", "120", "Kama");
    EstadoBeneficios().origensAtivas = QStringLiteral("AÇA_57");
    // The charge is present twice under the origin AÇA_57: as a benefit set here and as an active
    // effect of the source below, both with an <AC> of 2. The reference file fixes what the two
    // give together.
    Uteis::SetBEN("<AC>", "1", "BC", "CUM", "2", "P", "AÇA_57", "PDJ_7", 0);
    fonte.ativos = armas::Efeito(1, QStringLiteral("Investida"), QStringLiteral("AÇA_57"), "<BC>|<TPA>ALL|<BTP>0|<AC>2|");
    lista({"727|Ataque Desarmado|Hábil|BA|||", "120|Kama|Hábil|BA|||"});
    const QString primeira = passagem();
    confere(QStringLiteral("monge-9"), primeira);
    EXPECT_EQ(u8Grade(passagem()), u8Grade(primeira));
}

// A Small ranger with a composite bow and two weapons made for his size.
TEST_F(GradeAtaques_, GoldenSmallRangerWithABowAndTwoWeapons)
{
    classe("7", 6, 6);
    atributos({12, 17, 12, 10, 14, 8});
    // One step below the sheet's default size of 4; the weapons below carry the same 3 in their
    // TAM tag.
    PersonagemRegras().tamanho = 3;
    EstadoPersonagem().registroTamanho = QStringLiteral("<AC_CA>1</AC_CA>");
    talento("115", "Combater com Duas Armas");
    talento("204", "Tiro Certeiro");
    EstadoPersonagem().proficienciaArmas = QStringLiteral("SIM,COM");
    segura("721", "60", "Arco Longo Composto", "<CREF>1|<TAM>3|");
    segura("722", "72", "Espada Longa", "<TAM>3|");
    segura("723", "41", "Adaga", "<TAM>3|");
    lista({"727|Ataque Desarmado|Hábil|BA|||", "60|Arco Longo Composto|Duas|BA|||", "72|Espada Longa|Hábil D|BA|||",
           "41|Adaga|InábilD|BA|||"});
    const QString primeira = passagem();
    confere(QStringLiteral("patrulheiro-pequeno"), primeira);
    EXPECT_EQ(u8Grade(passagem()), u8Grade(primeira));
}

TEST_F(GradeAtaques_, TheWorstBreakageBelongsToOneCharacterAndOnePass)
{
    Campanha().vItensQuebram = true;
    classe("1", 1, 1);
    // The breakage data below is found by this row id, 801, not by the weapon id 72.
    segura("801", "72", "Espada Longa");
    lista({"727|Ataque Desarmado|Hábil|BA|||", "72|Espada Longa|Hábil|BA|||"});
    // 19 of 20: 95 %.
    fonte.quebras["801"] = {{"QUEBRAR", "S|10|20|C"}, {"PV", "19"}};
    passagem();
    // Two rows were calculated but only the sword, 95 % broken, asked for a weapon image.
    EXPECT_EQ(u8Grade(imagens.chamadas.join(' ')), "28:8");

    // The next character's whole weapon shows no damage.
    imagens.chamadas.clear();
    // Only the character changes here, and a single row is calculated instead of a full pass. The
    // remembered 95 % must therefore be dropped because the character is another one.
    Sessao().vID_PER = QStringLiteral("8");
    fonte.quebras["801"] = {{"QUEBRAR", "S|10|20|C"}, {"PV", "0"}};
    grade.SelecionaATQ(2);
    grade.CalculaATQ(QStringLiteral("Espada Longa"));
    EXPECT_EQ(u8Grade(imagens.chamadas.join(' ')), "0:0");

    // The first character's weapon mended: the next pass hides the glyph.
    imagens.chamadas.clear();
    Sessao().vID_PER = QStringLiteral("7");
    fonte.quebras["801"] = {{"QUEBRAR", "S|10|20|C"}, {"PV", "19"}};
    passagem();
    // 2 of 20 is 10 %. The worst value starts again with each pass, so it falls from 95 to 10 and
    // the glyph is hidden; if it were carried over, the second call would still be 28:8.
    fonte.quebras["801"] = {{"QUEBRAR", "S|10|20|C"}, {"PV", "2"}};
    passagem();
    EXPECT_EQ(u8Grade(imagens.chamadas.join(' ')), "28:8 0:0");
    EXPECT_EQ(grade.PiorQuebra(), 10);
}

TEST_F(GradeAtaques_, AWeaponNoLongerHeldStaysInTheList)
{
    classe("1", 1, 1);
    EstadoPersonagem().proficienciaArmas = QStringLiteral("SIM,COM");
    segura("801", "72", "Espada Longa");
    // The third record names a weapon that no segura() call added to the inventory.
    lista({"727|Ataque Desarmado|Hábil|BA|||", "72|Espada Longa|Hábil|BA|||", "41|Adaga Vendida|Hábil|BA|||"});
    passagem();
    // The headings plus three attacks: the missing weapon keeps its row and name, but its total
    // stays empty.
    EXPECT_EQ(grade.LinhasATQ(), 4);
    EXPECT_EQ(u8Grade(grade.CelulaATQ(ColAtq::Arma, 3)), "Adaga Vendida");
    EXPECT_EQ(u8Grade(grade.CelulaATQ(ColAtq::AcertoTotal, 3)), "");
    EXPECT_EQ(u8Grade(grade.CelulaATQ(ColAtq::AcertoTotal, 2)), "+1");
    // The row after it is computed, and the stored list is untouched.
    EXPECT_EQ(u8Grade(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Ataques", "ATQ_03")), "41|Adaga Vendida|Hábil|BA||||");
    // Asked for directly, the missing weapon yields a single message line in place of a
    // calculation.
    grade.SelecionaATQ(3);
    EXPECT_EQ(u8Grade(grade.CalculaATQ(QStringLiteral("Adaga Vendida")).join('\n')), "Arma não encontrada no inventário");
}

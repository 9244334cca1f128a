// The attack rows of the hand-computed reference characters, through the whole
// recalculation on the built rules database: the weapon each one holds, as the attack
// tab would have stored it, computed by the recalculation's ninth step.
#include "PersonagemReferencia.h"

#include "CalculaAtaque.h"
#include "CalculoAtivos.h"
#include "CalculoBase.h"
#include "GradeAtaques.h"
#include "LeituraRegras.h"
#include "Manobras.h"
#include "RecalculoReferencia.h"
#include "ResumoCombate.h"
#include "TabelasRegras.h"
#include "Talentos.h"

using referencia::ReferenciaSemFontes;

namespace {

// Stands in for the two interfaces the base calculation takes, so the calculation can run with no
// form or image behind it.
struct Formularios : IFormAcoes, IImagensFicha {
    void SetaAcao(const QString &, const QString &, const QString &) override {}
    void SetImagem(ImagemDano, int, int) override {}
};

// The expected values are text because they are compared with grid cells as shown, sign included:
// "+5" and "5" would differ. No pointer may be null; an empty custom means a plain weapon.
struct Esperado {
    const char *ficha;
    const char *idArma, *arma;
    const char *custom;
    // Columns 8 to 13 of the weapon's row.
    const char *acerto, *qtd, *dado, *bonus, *margem, *multiplicador;
};

// The first and last cases share sheet and weapon, so their difference is the custom code alone:
// its <AC>1 takes the attack from +5 to +6 and its <DN>1 the damage bonus from 3 to 4.
const Esperado kCasos[] = {
    {"humano-guerreiro-1", "72", "Espada Longa", "", "+5", "1", "d8", "3", "19", "2"},
    {"anao-clerigo-5", "47", "Maça Pesada", "", "+5", "1", "d8", "2", "20", "2"},
    {"elfo-mago-10", "41", "Adaga", "", "+4", "1", "d4", "-1", "19", "2"},
    // The magic longsword: its custom code carries the +1 enhancement.
    {"humano-guerreiro-1", "72", "Espada Longa", "<BF>|<BTP>26|<AC>1|<DN>1|", "+6", "1", "d8", "4", "19", "2"},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Esperado; without
// it a failing case would be printed as raw bytes.
void PrintTo(const Esperado &e, std::ostream *os)
{
    *os << e.ficha << " " << e.arma << (*e.custom ? " +1" : "");
}

class AtaquesReferencia : public ReferenciaSemFontes, public ::testing::WithParamInterface<Esperado> {
protected:
    Formularios forms;
    EdicoesNiveis edicoes;
    CalculoAtivos::FuncaoPasso passo9, passo10;
    // Answers each request with an empty text, so no campaign data adds to the hand-computed
    // figures.
    TFonteAtaque fonte{[](const QString &, const QString &, const QString &, const QString &, const QString &) {
        return QString();
    }};
    // Keeps the address of fonte, so fonte must stay declared above it: members are built in that
    // order and destroyed in reverse.
    TGradeAtaques grade{&fonte};

    void SetUp() override
    {
        ReferenciaSemFontes::SetUp();
        // Saved before the skip check because GoogleTest runs TearDown even for a skipped test.
        // Saving later would make TearDown put empty functions into the hooks. It also has to come
        // before the Instala calls, so that what is saved is what the test found.
        passo9 = CalculoAtivos::GanchoPasso9();
        passo10 = CalculoAtivos::GanchoPasso10();
        if (IsSkipped())
            return;
        Manobras::Instala();
        ResumoCombate::Instala();
        Manobras::Servicos().itens = &grade;
        // Reports a successful save without writing the sheet.
        Talentos::GanchoGravaFicha() = [] { return true; };
    }
    void TearDown() override
    {
        // The grid dies with the fixture, so the global pointer to it must be cleared here.
        Manobras::Servicos().itens = nullptr;
        CalculoAtivos::GanchoPasso9() = passo9;
        CalculoAtivos::GanchoPasso10() = passo10;
        // This hook is not saved in SetUp but set again to a real save; the character id is read
        // when the hook runs, not now.
        Talentos::GanchoGravaFicha() = [] { return Uteis::GravaFicha(Sessao().vID_PER); };
        ReferenciaSemFontes::TearDown();
    }

    static QString servidor(const QString &, const QString &) { return QString(); }
};

std::string u8(const QString &t)
{
    return t.toStdString();
}

}

TEST_P(AtaquesReferencia, TheWeaponRowGivesTheHandComputedAttack)
{
    const Esperado &c = GetParam();
    // Rules rows and names cached by an earlier test in the same process must not reach this case,
    // so they are dropped before the sheet loads.
    Uteis::LimpaCachesRegras();
    Regras::LimpaNomes();
    ASSERT_TRUE(carrega(QString::fromLatin1(c.ficha))) << u8(resultado.erro);
    Talentos::SetaTalentos();
    Talentos::MontaTalentos();

    // The weapon held, and the list as the attack tab stores it.
    QStringList h(16);
    // Only the columns set here have content; the rest of the 16 stay empty. Names go through
    // fromUtf8 because of accents, as in "Maça Pesada", which fromLatin1 would garble.
    h[0] = QStringLiteral("9001");
    h[1] = QString::fromLatin1(c.idArma);
    h[2] = QString::fromUtf8(c.arma);
    h[4] = QStringLiteral("1");
    h[13] = QString::fromUtf8(c.custom);
    EstadoPersonagem().itens = {h};
    EstadoPersonagem().PerAllItm = h[1];
    const auto ataques = [](const char *chave, const QString &v) {
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Ataques", QString::fromLatin1(chave), v);
    };
    // The count must match the number of ATQ_ keys written below it.
    ataques("QTD", QStringLiteral("2"));
    ataques("ATQ_01", QStringLiteral("727|Ataque Desarmado|Hábil|BA||||"));
    // For the longsword this stores "72|Espada Longa|Hábil|BA||||", the same shape as the unarmed
    // entry above.
    ataques("ATQ_02", h[1] + QLatin1Char('|') + h[2] + QStringLiteral("|Hábil|BA||||"));

    // The base values are computed first, since the recalculation that fills the grid follows from
    // them.
    CalculaBaseReferencia(servidor, edicoes, &forms, &forms);
    RecalculaReferencia(servidor, edicoes);

    // Two stored attacks give three lines, which puts the weapon of ATQ_02 at index 2. It is an
    // ASSERT because the next line indexes the grid.
    ASSERT_EQ(grade.LinhasATQ(), 3);
    const QStringList l = grade.Grade()[2];
    // One line per value, so a failure shows them all with the account of every term.
    const QString obtido = QStringList{l[ColAtq::AcertoTotal], l[ColAtq::QtdDados], l[ColAtq::Dado],
                                       l[ColAtq::BonusDano], l[ColAtq::Margem], l[ColAtq::Multiplicador]}
                               .join('\n');
    const QString esperado = QStringList{c.acerto, c.qtd, c.dado, c.bonus, c.margem, c.multiplicador}.join('\n');
    EXPECT_EQ(u8(obtido), u8(esperado)) << u8(QString(l[ColAtq::Descricao]).replace('\r', '\n'));
    // The sheet's printable line of the row.
    EXPECT_TRUE(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Imprimir", "Ataque2").startsWith(h[2] + QStringLiteral("|Acerto")))
        << u8(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Imprimir", "Ataque2"));
    EXPECT_EQ(u8(Uteis::ErrorBuffer()), "");
}

// Test names may hold only letters, digits and underscores, hence the replaced hyphens. They must
// also be unique: the suffix separates humano_guerreiro_1 from humano_guerreiro_1_magica. A second
// plain weapon for the same sheet would need a further distinction.
INSTANTIATE_TEST_SUITE_P(Personagens, AtaquesReferencia, ::testing::ValuesIn(kCasos), [](const auto &info) {
    std::string n = info.param.ficha;
    std::replace(n.begin(), n.end(), '-', '_');
    return n + (*info.param.custom ? "_magica" : "");
});

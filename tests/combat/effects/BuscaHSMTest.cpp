// The spell-like ability picker against a small rules database: finding a spell by the
// start of its name, the bans, the class lists and the caster levels.
#include "BancoMemoria.h"
#include "BuscaHSM.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class BuscaHSMTest : public ::testing::Test {
protected:
    BancoMemoria banco;

    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco.ExecDD(QString::fromUtf8(schema.readAll()));
        banco.ExecDD(QString::fromUtf8(R"(
insert into magias (ID, MAGIA) values (1, 'Luz'), (2, 'Luz do Dia'), (3, 'Luzes Dançantes'), (12, 'Bola de Fogo'),
  (13, 'Bola de Fogo Controlável'), (20, 'Cem%_Fogo'), (21, 'Cem Fogos');
insert into classe (ID, CLASSE, ABREV) values (3, 'Clérigo', 'Clr'), (5, 'Feiticeiro', 'Fet'), (6, 'Mago', 'Mag'),
  (8, 'Paladino', 'Pal'), (9, 'Druida', 'Drd');
insert into magias_cla (ID_MAG, ID_CLA, NIVEL) values (12, 5, 3), (12, 3, 4), (1, 3, 0), (1, 9, 0), (2, 8, 3),
  (2, 3, 3), (13, 9, 5);
insert into classe_niv (ID_CLA, NIVEL, MD0, MD1, MD3, MD4) values (8, 3, NULL, NULL, NULL, NULL),
  (8, 11, NULL, 1, NULL, NULL), (8, 14, NULL, 1, 0, NULL), (3, 1, 3, 1, NULL, NULL), (3, 5, 3, 2, 1, NULL),
  (3, 7, 3, 2, 2, 1);
)"));
        BuscaHSM::ClasseEscolhida().clear();
    }

    QStringList nomes(const QString &texto, const QString &ban = QString())
    {
        QStringList r;
        for (const BuscaHSM::TMagia &m : BuscaHSM::Procura(texto, BuscaHSM::Banidos(ban)))
            r << m.nome;
        r.sort();
        return r;
    }
};

} // namespace

TEST_F(BuscaHSMTest, ProcuraPeloComecoDoNome)
{
    EXPECT_EQ(nomes("Bola"), (QStringList{"Bola de Fogo", "Bola de Fogo Controlável"}));
    // "%" and "_" typed are letters, not wildcards.
    EXPECT_EQ(nomes("Cem%"), QStringList{"Cem%_Fogo"});
    EXPECT_EQ(nomes("Cem_"), QStringList{});
    EXPECT_EQ(nomes("L%z"), QStringList{});
    // A banned spell is never found; a damaged list bans by the leading number only.
    EXPECT_EQ(nomes("Luz", "2,3"), QStringList{"Luz"});
    EXPECT_EQ(nomes("Luz", "12) or (1=1"), (QStringList{"Luz", "Luz do Dia", "Luzes Dançantes"}));
    EXPECT_EQ(nomes("Bola", "12) or (1=1"), QStringList{"Bola de Fogo Controlável"});
    EXPECT_EQ(nomes("Luz", "x, ,"), (QStringList{"Luz", "Luz do Dia", "Luzes Dançantes"}));
    EXPECT_EQ(BuscaHSM::Banidos(" 7 , 8x,;9,abc"), (QList<qint64>{7, 8}));
}

TEST_F(BuscaHSMTest, EscolheALinhaDoTexto)
{
    using L = QList<BuscaHSM::TMagia>;
    const BuscaHSM::TMagia luz{"1", "Luz"}, dia{"2", "Luz do Dia"}, danc{"3", "Luzes Dançantes"};
    struct Caso {
        const char *texto;
        L linhas;
        int linha;
        bool reescreve;
    };
    const QList<Caso> casos = {
        {"Luz", {dia, danc, luz}, 2, false},  // the exact name wins wherever it is
        {"Luz", {luz, dia}, 0, false},
        {"luz do dia", {dia}, 0, true},       // other letter case: the stored name
        {"LUZ", {dia, luz, danc}, 1, true},
        {"Luzes", {danc}, 0, true},           // the only match completes the edit
        {"Lu", {luz, dia}, -1, false},        // several, none equal: nothing
        {"Xyz", {}, -1, false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.texto);
        const BuscaHSM::TEscolha e = BuscaHSM::Escolhe(QString::fromUtf8(k.texto), k.linhas);
        EXPECT_EQ(e.linha, k.linha);
        EXPECT_EQ(e.reescreve, k.reescreve);
    }
}

TEST_F(BuscaHSMTest, ClassePadrao)
{
    // Fireball on the sorcerer's list (class 5) and the cleric's: the wizard's entry.
    const QList<BuscaHSM::TClasse> bola = BuscaHSM::Classes("12");
    BuscaHSM::TEntradas e = BuscaHSM::Entradas(bola, QString());
    EXPECT_EQ(e.entradas, (QStringList{"Fet_3º Niv", "Mag_3º Niv", "Clr_4º Niv"}));
    EXPECT_EQ(e.entradas.value(e.padrao), "Mag_3º Niv");
    // The class chosen before wins.
    e = BuscaHSM::Entradas(bola, "3");
    EXPECT_EQ(e.entradas.value(e.padrao), "Clr_4º Niv");
    // Without the wizard, the cleric; without either, the first.
    e = BuscaHSM::Entradas(BuscaHSM::Classes("2"), QString());
    EXPECT_EQ(e.entradas, (QStringList{"Clr_3º Niv", "Pal_3º Niv"}));
    EXPECT_EQ(e.entradas.value(e.padrao), "Clr_3º Niv");
    e = BuscaHSM::Entradas(BuscaHSM::Classes("13"), QString());
    EXPECT_EQ(e.entradas.value(e.padrao), "Drd_5º Niv");
    e = BuscaHSM::Entradas(BuscaHSM::Classes("20"), QString());
    EXPECT_TRUE(e.entradas.isEmpty());
    EXPECT_EQ(e.padrao, -1);
    EXPECT_TRUE(BuscaHSM::Classes("1 or 1=1").isEmpty());
}

TEST_F(BuscaHSMTest, NiveisDeConjurador)
{
    EXPECT_EQ(BuscaHSM::IdClasse("Pal"), "8");
    EXPECT_EQ(BuscaHSM::IdClasse("Pal' or '1'='1"), "");
    // The paladin gets first-level spells at 11, third-level ones at 14 (a 0 a day counts).
    EXPECT_EQ(BuscaHSM::NivelMinimo("8", 1), 11);
    EXPECT_EQ(BuscaHSM::NivelMinimo("8", 3), 14);
    EXPECT_EQ(BuscaHSM::NivelMinimo("3", 0), 1);
    // Never reaching the level: from 0.
    EXPECT_EQ(BuscaHSM::NivelMinimo("8", 4), 0);
    EXPECT_EQ(BuscaHSM::NivelMinimo("9", 1), 0);
    EXPECT_EQ(BuscaHSM::Niveis(14), (QStringList{"14", "15", "16", "17", "18", "19", "20"}));
    EXPECT_EQ(BuscaHSM::Niveis(0).size(), 21);
    EXPECT_TRUE(BuscaHSM::Niveis(21).isEmpty());
    // The spell level of an entry; an entry without one names none.
    EXPECT_EQ(BuscaHSM::Circulo("Clr_4º Niv"), 4);
    EXPECT_EQ(BuscaHSM::Circulo("Clr_º Niv"), -1);
    EXPECT_EQ(BuscaHSM::Circulo(""), -1);
    EXPECT_EQ(BuscaHSM::Circulo("Clr_12º Niv"), -1);
    EXPECT_EQ(BuscaHSM::Abreviatura("Mag_3º Niv"), "Mag");
}

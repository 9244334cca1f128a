// The stat-block builder on a scratch rules database with a model of the pane: the
// creature's defence lines, templates, class levels, size, and what a failed build leaves.
#include "BancoMemoria.h"
#include "Beneficios.h"
#include "MontaCriatura.h"
#include "PassosCriatura.h"
#include "PrintQt.h"
#include "ResumoCriatura.h"
#include "Listas.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Trace.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

class PainelMonta : public IPainelCriatura {
public:
    QString modelo2;
    int modelo2Indice = 0;
    bool regra = false;
    QString nivel;
    int nivelIndice = -1;
    int tamanhoTag = 0;
    QString tamanhoCalculado, tamanho;
    QString tend1 = QStringLiteral("Caótico"), tend2 = QStringLiteral("Mau");
    QStringList classes;
    QString dv = QStringLiteral("4");
    QString nome;
    bool feminino = false, pvMaximo = false;
    int escudoIndice = 0;
    QString escudo;
    int escudoBonusIndice = -1;
    QString escudoBonus;
    bool tendencias = true;
    QStringList alertas;

    QString Modelo2() override { return modelo2; }
    int Modelo2Indice() override { return modelo2Indice; }
    bool Regra() override { return regra; }
    QString Nivel() override { return nivel; }
    int NivelIndice() override { return nivelIndice; }
    void SelecionaNivel(const QString &n) override
    {
        nivel = n;
        nivelIndice = n.toInt() - 1;
    }
    int TamanhoTag() override { return tamanhoTag; }
    void DefineTamanhoTag(int t) override { tamanhoTag = t; }
    void DefineTamanhoCalculado(const QString &t) override { tamanhoCalculado = t; }
    QString Tamanho() override { return tamanho; }
    void MostraTamanho(const QString &t) override { tamanho = t; }
    QString Tendencia1() override { return tend1; }
    QString Tendencia2() override { return tend2; }
    void AcrescentaClasse(const QString &n) override { classes << n; }
    void RetiraClasse(const QString &n) override { classes.removeAll(n); }
    void ZeraDadosVida() override { dv = QStringLiteral("0"); }
    QString NomeDado() override { return nome; }
    bool Feminino() override { return feminino; }
    bool PvMaximo() override { return pvMaximo; }
    int EscudoIndice() override { return escudoIndice; }
    QString Escudo() override { return escudo; }
    int EscudoBonusIndice() override { return escudoBonusIndice; }
    QString EscudoBonus() override { return escudoBonus; }
    void HabilitaTendencias(bool sim) override { tendencias = sim; }
    int vagasTalento = -1;
    void PreencheVagasTalento(int v) override { vagasTalento = v; }
    void Alerta(const QString &t) override { alertas << t; }
    QVector<QStringList> pericias;
    QString pontosPericia;
    QVector<QStringList> *Pericias() override { return pericias.isEmpty() ? nullptr : &pericias; }
    void MostraPontosPericia(const QString &t) override { pontosPericia = t; }
    TSlotArma armas[2];
    TSlotArma Arma(int n) override { return armas[n - 1]; }
};

class PaginaMonta : public IPaginaCriatura {
public:
    QString html;
    int cargas = 0;
    void Carrega(const QString &h) override
    {
        html = h;
        ++cargas;
    }
};

class MontaCriaturaTest : public ::testing::Test {
protected:
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    PainelMonta painel;
    PaginaMonta pagina;
    TMontaCriatura monta{painel, pagina};

    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco->ExecDD(QString::fromUtf8(schema.readAll()));
        banco->ExecDD(QStringLiteral(R"(
insert into bonus (ID, BONUS, ABREV, SURPRESA, TOQUE, ACUMULA) values
  (0,'Cumulativo','CUM','1','1','1'), (4,'Deflexão','DEF','1','1','0'), (43,'Natural','NAT','1','0','1'),
  (10,'Armadura','ARD','1','0','0');
insert into tipo (ID, NOME, DV, BBA, FORT, REF, VON, ND_DV) values
  (1,'Gigante','d8',15,12,0,0,NULL), (2,'Animal','d8',15,12,12,0,NULL), (3,'Besta Mágica','d10',20,12,12,0,NULL),
  (4,'Morto-Vivo','d12',10,0,0,12,NULL), (5,'Humanoide','d8',15,0,12,0,NULL), (21,'Avançado','',15,0,0,0,NULL),
  (30,'Fogo','',15,0,0,0,NULL);
insert into tamanho (ID, ANTERIOR, ATUAL, FORCA, DESTREZA, CONSTITUICAO, CA_NATURAL, AC_CA, ESPACO, ALCANCE) values
  (6,'Médio','Grande',8,-2,4,2,-1,3,1.5);
insert into monstro (ID, MONSTRO, TIPO, SUBTIPO, TAMANHO, DV, QTD_DV, ESPACO, ALCANCE, DESL_TERRA, FORTITUDE, REFLEXOS,
                     VONTADE, ND, CA_MATURAL, TENDENCIAF, ID_FON, PAGINA, PROG2_DE, PROG2_TM)
  values (10,'Ogro','Gigante','','Grande','d8',4,3,3,'12',12,0,0,3,5,'Geralmente','1','199',NULL,NULL),
         (11,'Lobo','Animal','','Médio','d8',2,1.5,1.5,'15',12,12,0,1,2,'Sempre','1','271',4,'Grande'),
         (12,'Cobaia','Humanoide','Fogo Avançado','Médio','d8',1,1.5,1.5,'9',0,12,0,0.5,0,'Geralmente','1','1',NULL,NULL),
         (13,'Goblin, Combatente de 1º Nível','Humanoide','','Médio','d8',1,1.5,1.5,'9',0,12,0,0.5,0,'Geralmente','1','1',NULL,NULL);
insert into modelo (ID, MODELO, MONSTRO, TIPO_APLICA, TIPO, SUBTIPO, DV, FORCA, FOR_MOD, CONSTITUICAO, CON_MOD,
                    INTELIGENCIA, INT_MOD, ND, DESL_TERRA, DESL_VOO, TIPO_VOO, FORTITUDE, REFLEXOS, VONTADE, ID_FON, PAGINA)
  values (20,'Zumbi','% Zumbi','1,2,5','Morto-Vivo','','d12',2,'S',0,'N',0,'N',1,'','','',0,0,12,'1','265'),
         (21,'Celestial','Celestial %','1,2,5','<Variável>','Extraplanar','',0,'',0,'',0,'',0,'','','',0,0,0,'1','31'),
         (22,'Alado','%','1,2,3,5','','','++',0,'',0,'',0,'',0,'MOV*1.5','6','Ruim',0,0,0,'1','1'),
         (46,'Arcano','%','1,2,5','','','',0,'',0,'',0,'',0,'','','',0,0,0,'1','1');
insert into modelo_fator_dv (ID_MOD, FATOR) values (20, 2);
insert into classe (ID, CLASSE, DV, BBA, FORT, REFL, VONT, ID_FON, PAGINA) values
  (5,'Bárbaro','d12',20,'12','0','0','1','25'), (9,'Monge','d8',15,'12','12','12','1','40'),
  (7,'Guerreiro','d10',20,'12','0','0','1','37'), (18,'Combatente','d8',20,'12','0','0','1','1');
insert into item (ID, ITEM, BONUS, PENALIDADE, DESLOCA, CLASSIFICACAO) values
  (1,'Cota de Malha',5,-5,'Reduz','Armadura Média'), (2,'Escudo Grande de Madeira',2,-2,'','Escudo'),
  (3,'Clava Grande',NULL,0,'','Arma');
)"));
        Uteis::LimpaCachesRegras();
        EstadoBeneficios() = TEstadoBeneficios();
        CriaturaRegras() = TCriaturaRegras();
        EstadoCriatura() = TEstadoCriatura();
        Sessao().vMontando = false;
        Sessao().vID_CMP = QStringLiteral("0");
    }
    void TearDown() override
    {
        EstadoBeneficios() = TEstadoBeneficios();
        EstadoCriatura() = TEstadoCriatura();
        Uteis::LimpaCachesRegras();
    }

    // Loads a catalogue row as the pane does before it builds.
    void criatura(int id)
    {
        Sql::Comando q = banco->Prepara(QStringLiteral("SELECT * FROM monstro WHERE ID = ?"));
        q.bind(1, id);
        ASSERT_TRUE(q.step());
        TRegistroCriatura r;
        for (int c = 0; c < q.colunas(); ++c)
            r.insert(q.nome(c), q.texto(c));
        EstadoCriatura().registro = r;
        Sql::Comando t = banco->Prepara(QStringLiteral("SELECT * FROM tipo WHERE NOME = ?"));
        t.bind(1, r.value("TIPO"));
        TRegistroCriatura tipo;
        if (t.step())
            for (int c = 0; c < t.colunas(); ++c)
                tipo.insert(t.nome(c), t.texto(c));
        EstadoCriatura().registroTipo = tipo;
    }

    // The class the pane picked for the creature.
    void classe(int id)
    {
        Sql::Comando q = banco->Prepara(QStringLiteral("SELECT * FROM classe WHERE ID = ?"));
        q.bind(1, id);
        ASSERT_TRUE(q.step());
        TRegistroCriatura r;
        for (int c = 0; c < q.colunas(); ++c)
            r.insert(q.nome(c), q.texto(c));
        EstadoCriatura().registroClasse = r;
    }

    TArgumentosCriatura args(const QString &dv, const QStringList &atributos, const QString &modelo = QString())
    {
        TArgumentosCriatura a;
        a.qtdDv = dv;
        a.modelo = modelo;
        for (int i = 0; i < 6; ++i)
            a.atributos[i] = atributos.value(i);
        return a;
    }

    // The value of one labelled line of the page.
    QString linha(const QString &rotulo)
    {
        const QString texto = QString(pagina.html).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        const qsizetype p = texto.indexOf(rotulo);
        if (p < 0)
            return QStringLiteral("(no line)");
        const qsizetype fim = texto.indexOf(QLatin1Char('\n'), p);
        return texto.mid(p + rotulo.size(), fim < 0 ? -1 : fim - p - rotulo.size()).trimmed();
    }
    // The page as text, one simplified line per line.
    QString texto() const
    {
        QStringList r;
        for (const QString &l : QString(pagina.html).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).split(QLatin1Char('\n')))
            if (!l.simplified().isEmpty())
                r << l.simplified();
        return r.join(QLatin1Char('\n'));
    }
    int benmon(const QString &dono)
    {
        Sql::Comando q = banco->Prepara(QStringLiteral("SELECT count(*) FROM benmon WHERE ID_PM = ?"));
        q.bind(1, dono);
        q.step();
        return q.texto(0).toInt();
    }
};

}

TEST_F(MontaCriaturaTest, AnOgreOfTheCatalogue)
{
    criatura(10);
    monta.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}));
    const TEstadoCriatura &e = EstadoCriatura();
    // 4d8, Constitution +2: 4 + 5 + 4 + 5 = 18 + 8.
    EXPECT_EQ(linha("Dados de Vida:"), "4d8+8 (26 PV)");
    EXPECT_EQ(linha("Iniciativa:"), "-1");
    // Large -1, Dexterity -1, natural +5.
    EXPECT_EQ(linha("CA:"), "13 (+5 Natural, -1 Tamanho, -1 Des), Toque 8, Surpresa 13");
    EXPECT_EQ(linha("Espaço/Alcance:"), "3/3");
    EXPECT_EQ(linha("Testes de Resistência:"), "Fort +6; Ref +0; Von +1");
    EXPECT_EQ(linha("Habilidades:"), "For 21, Des 8, Con 15, Int 6, Sab 10, Car 7");
    EXPECT_EQ(linha("Ataque Base:"), "3");
    EXPECT_EQ(linha("Nível de Desafio:"), "3");
    EXPECT_EQ(linha("Tendência:"), "Geralmente Caótico/Mau");
    EXPECT_EQ(e.resumo, "<FRT>4</FRT><REF>1</REF><VON>1</VON><PV>26</PV><INI>-1</INI><CA>13 T:8 S:13</CA><BBA>3</BBA>"
                        "<ATQ></ATQ><PRC>]</PRC><TEN>Caótico/Mau</TEN>");
    EXPECT_EQ(e.pv, 26);
    EXPECT_EQ(CriaturaRegras().bba, 3);
    EXPECT_EQ(CriaturaRegras().modificadores[0], 5);
    EXPECT_EQ(painel.tamanho, "Grande");
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(pagina.cargas, 1);
    EXPECT_TRUE(painel.tendencias);
}

TEST_F(MontaCriaturaTest, HitDiceLinesAndMaximumHitPoints)
{
    criatura(11);   // a wolf, 2d8
    monta.MontaMON(args("2", {"13", "15", "12", "2", "12", "6"}));
    EXPECT_EQ(linha("Dados de Vida:"), "2d8+2 (11 PV)");
    painel.pvMaximo = true;
    monta.MontaMON(args("2", {"13", "15", "12", "2", "12", "6"}));
    EXPECT_EQ(linha("Dados de Vida:"), "2d8+2 (18 PV)");
    EXPECT_TRUE(EstadoCriatura().resumo.contains("</PV><PVMAX><INI>"));
    // "Sempre" locks the alignment unless the rules are stretched.
    EXPECT_FALSE(painel.tendencias);
    painel.regra = true;
    monta.MontaMON(args("2", {"13", "15", "12", "2", "12", "6"}));
    EXPECT_TRUE(painel.tendencias);
}

TEST_F(MontaCriaturaTest, ClassLevelsOnARacialDie)
{
    criatura(12);   // 1d8 humanoid with good Reflex
    classe(7);
    painel.nivel = "3";
    painel.nivelIndice = 2;
    monta.MontaMON(args("1", {"10", "10", "10", "10", "10", "10"}));
    EXPECT_EQ(linha("Dados de Vida:"), "1d8 mais 3d10 (25 PV)");   // 10 + 5 + 6, racial 4
    // Base attack: trunc(15/20) + trunc(20/20 × 3); saves racial poor/good/poor + class good/poor/poor.
    EXPECT_EQ(linha("Ataque Base:"), "3");
    EXPECT_EQ(linha("Testes de Resistência:"), "Fort +3; Ref +3; Von +1");
    EXPECT_EQ(linha("Nível de Desafio:"), "4");   // 0,5 plus one per class level, halves to even
    EXPECT_TRUE(EstadoCriatura().rd().isEmpty());
}

// The catalogue lists a creature recorded with its class at the dice's average (a goblin
// warrior's 1d8+1 is 5, the ogre barbarian's 4d12 are 26); levels added on top go on from
// there, and "PV Máximo" still takes every die full.
TEST_F(MontaCriaturaTest, TheCataloguesOwnClassLevelsCountAtTheirAverage)
{
    banco->ExecDD(QStringLiteral(
        "insert into monstro (ID, MONSTRO, TIPO, TAMANHO, DV, QTD_DV, ESPACO, ALCANCE, DESL_TERRA, FORTITUDE, REFLEXOS, "
        "VONTADE, ND, TENDENCIAF, ID_FON, PAGINA, ID_CLA, NIV_CLA) values "
        "(14,'Goblin, Combatente de 1º Nível','Humanoide','Médio','d8',0,1.5,1.5,'9',0,12,0,0.333,'Geralmente','1','1',18,1), "
        "(15,'Ogro, Bárbaro de 4º Nível','Gigante','Grande','d8',4,3,3,'12',12,0,0,5,'Geralmente','1','1',5,4)"));
    struct Caso {
        int criatura, classe, nivel;
        bool maximo;
        const char *linha;
    };
    for (const Caso &k : {Caso{14, 18, 1, false, "1d8+1 (5 PV)"}, Caso{14, 18, 3, false, "3d8+3 (16 PV)"},
                          Caso{14, 18, 1, true, "1d8+1 (9 PV)"}, Caso{15, 5, 4, false, "4d8 mais 4d12+8 (52 PV)"}}) {
        SCOPED_TRACE(k.linha);
        EstadoCriatura() = TEstadoCriatura();
        criatura(k.criatura);
        classe(k.classe);
        painel.nivel = QString::number(k.nivel);
        painel.nivelIndice = k.nivel - 1;
        painel.pvMaximo = k.maximo;
        monta.MontaMON(args("0", {"11", "13", "12", "10", "9", "6"}));
        EXPECT_EQ(linha("Dados de Vida:"), QString::fromUtf8(k.linha));
    }
}

TEST_F(MontaCriaturaTest, ACreatureRecordedWithItsClassNamesItOnceAndANegativeSaveKeepsItsSign)
{
    criatura(13);
    classe(18);
    const QString nomes[] = {QString::fromUtf8("Goblin, Combatente de 1º Nível"),
                             QString::fromUtf8("Goblin, Combatente de 3º Nível")};
    for (int nivel : {1, 3}) {
        SCOPED_TRACE(nivel);
        painel.nivel = QString::number(nivel);
        painel.nivelIndice = nivel - 1;
        monta.MontaMON(args("1", {"10", "10", "10", "10", "6", "10"}));
        QString texto = QString(pagina.html).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        texto.truncate(texto.indexOf(QStringLiteral("Fonte:")));   // the source line names the creature again
        EXPECT_EQ(texto.count(QString::fromUtf8("Combatente de ")), 1) << texto.left(200).toStdString();
        EXPECT_TRUE(texto.contains(nomes[nivel == 1 ? 0 : 1])) << texto.left(200).toStdString();
    }
    // Wisdom 6 on a poor Will: the save reads "-2", never "+-2".
    painel.nivel = "1";
    painel.nivelIndice = 0;
    monta.MontaMON(args("1", {"10", "10", "10", "10", "6", "10"}));
    EXPECT_EQ(linha(QString::fromUtf8("Testes de Resistência:")), "Fort +2; Ref +2; Von -2");
}

TEST_F(MontaCriaturaTest, AMonksWisdomAndArmourAndShield)
{
    criatura(12);
    classe(9);
    painel.nivel = "1";
    painel.nivelIndice = 0;
    monta.MontaMON(args("1", {"10", "12", "10", "10", "14", "10"}));
    // Monk's Wisdom counts in touch and flat-footed armour class too.
    EXPECT_EQ(linha("CA:"), "13 (+1 Des, +2 Sab), Toque 13, Surpresa 12");
    // The monk's own bonus: +1 at 5th level and every five levels after, against touch and
    // flat-footed too.
    const struct {
        int indice;
        const char *ca;
    } niveis[] = {{3, "13 (+1 Des, +2 Sab), Toque 13, Surpresa 12"},
                  {4, "14 (+1 Des, +2 Sab, +1 Monge), Toque 14, Surpresa 13"},
                  {9, "15 (+1 Des, +2 Sab, +2 Monge), Toque 15, Surpresa 14"},
                  {19, "17 (+1 Des, +2 Sab, +4 Monge), Toque 17, Surpresa 16"}};
    for (const auto &n : niveis) {
        painel.nivel = QString::number(n.indice + 1);
        painel.nivelIndice = n.indice;
        monta.MontaMON(args("1", {"10", "12", "10", "10", "14", "10"}));
        EXPECT_EQ(linha("CA:"), n.ca) << n.indice;
    }
    painel.nivel = "1";
    painel.nivelIndice = 0;

    EstadoCriatura().registroClasse.clear();
    EstadoCriatura().idClasse.clear();
    painel.escudoIndice = 1;
    painel.escudo = "Escudo Grande de Madeira";
    TArgumentosCriatura a = args("1", {"10", "12", "10", "10", "14", "10"});
    a.armadura = "Cota de Malha";
    a.bonus = "+1";
    monta.MontaMON(a);
    // Armour: not against touch; a shield still counts when flat-footed.
    EXPECT_EQ(linha("CA:"), "19 (+1 Des, +6 Cota de Malha +1, +2 Escudo Grande de Madeira), Toque 11, Surpresa 18");
    EXPECT_EQ(monta.Valores().penalidade, -7);

    // The armour's maximum Dexterity bonus caps the Dexterity in the armour class and touch;
    // an armour with no maximum recorded caps nothing.
    banco->ExecDD("update item set DESTREZA = 2 where ID = 1");
    a.atributos[1] = "18";
    monta.MontaMON(a);
    EXPECT_EQ(linha("CA:"), "20 (+2 Des, +6 Cota de Malha +1, +2 Escudo Grande de Madeira), Toque 12, Surpresa 18");
    banco->ExecDD("update item set DESTREZA = NULL where ID = 1");
    monta.MontaMON(a);
    EXPECT_EQ(linha("CA:"), "22 (+4 Des, +6 Cota de Malha +1, +2 Escudo Grande de Madeira), Toque 14, Surpresa 18");
}

TEST_F(MontaCriaturaTest, TemplatesOnTheOgre)
{
    criatura(10);
    monta.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}, "Zumbi"));
    const TEstadoCriatura &e = EstadoCriatura();
    EXPECT_EQ(e.idModelo1, "20");
    // Strength +2, no Constitution or Intelligence; the ogre's 4 dice doubled, as d12.
    EXPECT_EQ(linha("Habilidades:"), "For 23, Des 8, Con -, Int -, Sab 10, Car 7");
    EXPECT_EQ(linha("Dados de Vida:"), "8d12 (52 PV)");
    // Morto-Vivo progression 10/20 over 8 dice: base attack 4; Will now good.
    EXPECT_EQ(linha("Ataque Base:"), "4");
    EXPECT_EQ(linha("Testes de Resistência:"), "Fort +6; Ref +1; Von +6");
    EXPECT_TRUE(pagina.html.contains("Ogro Zumbi"));

    // The template 46 without a shield gives the arcane shield.
    monta.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}, "Arcano"));
    EXPECT_TRUE(linha("CA:").contains("+4 Escudo Arcano"));
    EXPECT_TRUE(linha("CA:").startsWith("17 "));

    // A template whose type list lacks the creature's is refused and the build goes on.
    banco->ExecDD("update modelo set TIPO_APLICA = '4' where ID = 20");
    monta.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}, "Zumbi"));
    EXPECT_EQ(painel.alertas.value(0), "Este Modelo não se Aplica a esta Criatura");
    EXPECT_TRUE(EstadoCriatura().idModelo1.isEmpty());
    EXPECT_EQ(linha("Dados de Vida:"), "4d8+8 (26 PV)");
}

// A zombie's challenge is its hit dice's row of the zombie table: the ogre's own 3, the
// template's +1 and the advanced dice's give way to it.
TEST_F(MontaCriaturaTest, AZombiesChallengeFollowsItsHitDice)
{
    banco->ExecDD("insert into modelo_nd (ID, ID_MOD, DV_I, DV_F, ND) values (1, 20, 1, 1, 0.25), (2, 20, 2, 3, 0.5), "
                  "(3, 20, 4, 5, 1), (4, 20, 6, 7, 2), (5, 20, 8, 10, 3), (6, 20, 11, 14, 4), (7, 20, 15, 17, 5), "
                  "(8, 20, 18, 999, 6)");
    const struct {
        int criatura;
        const char *dv, *nd;
    } casos[] = {{10, "2", "1"}, {10, "4", "3"}, {10, "6", "4"}, {10, "7", "4"}, {10, "10", "6"}, {11, "1", "1/2"},
                 {11, "1/2", "1/4"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.dv) + " dice");
        criatura(c.criatura);
        monta.MontaMON(args(c.dv, {"21", "8", "15", "6", "10", "7"}, "Zumbi"));   // the zombie doubles them
        EXPECT_EQ(linha("Nível de Desafio:"), c.nd);
    }
    // A template without such rows adds to the creature's challenge as before.
    criatura(10);
    monta.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}, "Celestial"));
    EXPECT_EQ(linha("Nível de Desafio:"), "3");
}

// The zombie and the skeleton rebuild the hit dice: class levels go, the creature's own dice
// (at least one) become d12, twice as many for the zombie.
TEST_F(MontaCriaturaTest, AZombieOrSkeletonRebuildsTheHitDice)
{
    banco->ExecDD("insert into modelo (ID, MODELO, MONSTRO, TIPO_APLICA, TIPO, SUBTIPO, DV, CONSTITUICAO, CON_MOD, "
                  "FORTITUDE, REFLEXOS, VONTADE, ID_FON, PAGINA) values "
                  "(23, 'Esqueleto', '% Esqueleto', '1,2,5', 'Morto-Vivo', '', 'd12', 0, 'N', 0, 0, 12, '1', '1');"
                  "insert into modelo_fator_dv (ID_MOD, FATOR) values (23, 1)");
    const struct {
        int criatura, classe, nivel;
        const char *dv, *modelo, *dados, *bba;
    } casos[] = {
        {10, 0, 0, "4", "Zumbi", "8d12 (52 PV)", "4"},
        {10, 0, 0, "4", "Esqueleto", "4d12 (26 PV)", "2"},
        {10, 0, 0, "4", "Celestial", "4d8+8 (26 PV)", "3"},
        // a racial die and three fighter levels: the levels go, the die doubles
        {12, 7, 3, "1", "Zumbi", "2d12 (13 PV)", "1"},
        {12, 7, 3, "1", "Esqueleto", "1d12 (6 PV)", "0"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " on " + std::to_string(c.criatura));
        EstadoCriatura() = TEstadoCriatura();
        criatura(c.criatura);
        if (c.classe) {
            classe(c.classe);
            painel.nivel = QString::number(c.nivel);
            painel.nivelIndice = c.nivel - 1;
        }
        monta.MontaMON(args(c.dv, {"21", "8", "15", "6", "10", "7"}, c.modelo));
        EXPECT_EQ(linha("Dados de Vida:"), c.dados);
        EXPECT_EQ(linha("Ataque Base:"), c.bba);
        if (c.classe)
            EXPECT_FALSE(pagina.html.contains("Guerreiro de ")) << "the class levels went";
    }
}

TEST_F(MontaCriaturaTest, VariableTypeTwoTemplatesAndFlight)
{
    criatura(11);   // Animal
    painel.modelo2 = "Alado";
    painel.modelo2Indice = 1;
    monta.MontaMON(args("2", {"13", "15", "12", "2", "12", "6"}, "Celestial"));
    EXPECT_TRUE(pagina.html.contains("Besta Mágica"));
    EXPECT_TRUE(pagina.html.contains("Extraplanar"));
    // "++" after the celestial's d10 of the magical beast... the type changed, the die did not.
    EXPECT_EQ(linha("Dados de Vida:").left(4), "2d10");
    // Land 15 × 1.5 = 22,5 beats the template's fly 9: flies at 22,5 and walks no more.
    EXPECT_TRUE(linha("Deslocamento:").startsWith("Voo") || !linha("Deslocamento:").contains("Terrestre"))
        << linha("Deslocamento:").toStdString();
    EXPECT_EQ(EstadoCriatura().movimento()[2][3], "22,50");
}

TEST_F(MontaCriaturaTest, AdvancementBySizeAndTheUsersSize)
{
    criatura(11);   // advances to Large from 4 dice
    monta.MontaMON(args("3", {"13", "15", "12", "2", "12", "6"}));
    EXPECT_EQ(EstadoCriatura().tamanho, "Médio");
    EXPECT_TRUE(linha("CA:").startsWith("14 (+2 Natural, +2 Des)")) << linha("CA:").toStdString();
    monta.MontaMON(args("4", {"13", "15", "12", "2", "12", "6"}));
    EXPECT_EQ(EstadoCriatura().tamanho, "Grande");
    EXPECT_EQ(linha("Habilidades:"), "For 21, Des 13, Con 16, Int 2, Sab 12, Car 6");
    EXPECT_EQ(linha("Espaço/Alcance:"), "3/1,5");
    // Its natural armour grows by the size step (+2 to Large), its size and Dexterity cost 1 each.
    EXPECT_TRUE(linha("CA:").startsWith("14 (+4 Natural, -1 Tamanho, +1 Des)")) << linha("CA:").toStdString();
    // A size the user picked survives rebuilds until he picks the computed one again.
    painel.tamanhoTag = 1;
    painel.tamanho = "Enorme";
    monta.MontaMON(args("4", {"13", "15", "12", "2", "12", "6"}));
    EXPECT_EQ(EstadoCriatura().tamanho, "Enorme");
    EXPECT_EQ(painel.tamanhoCalculado, "Grande");
    painel.tamanho = "Grande";
    monta.MontaMON(args("4", {"13", "15", "12", "2", "12", "6"}));
    EXPECT_EQ(painel.tamanhoTag, 0);
}

TEST_F(MontaCriaturaTest, OtherOwnersRowsSurviveAndAFailedBuildLeavesTheLastGoodOne)
{
    criatura(10);
    Uteis::SetBEN("<CA>", "1", "BF", "DEF", "2", "M", "MAG_1", "Ani_3_7", 0);
    monta.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}));
    EXPECT_EQ(benmon("Ani_3_7"), 1);
    const QString resumo = EstadoCriatura().resumo;
    const QString html = pagina.html;
    const int linhasMon = benmon("Mon_0");

    criatura(11);
    monta.aposPasso = [](int passo) {
        if (passo == 20)
            throw std::runtime_error("falha de teste");
    };
    EXPECT_THROW(monta.MontaMON(args("2", {"13", "15", "12", "2", "12", "6"})), std::runtime_error);
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(EstadoCriatura().resumo, resumo);
    EXPECT_EQ(pagina.html, html);
    EXPECT_EQ(benmon("Mon_0"), linhasMon);
    EXPECT_EQ(benmon("Ani_3_7"), 1);
    // The pane can build again.
    monta.aposPasso = nullptr;
    monta.MontaMON(args("2", {"13", "15", "12", "2", "12", "6"}));
    EXPECT_EQ(linha("Dados de Vida:"), "2d8+2 (11 PV)");
}

// Worn protective items: a ring of protection's deflection guards against a touch too,
// bracers of armour (an armour bonus) and an amulet of natural armour do not; a cloak of
// resistance raises the saves.
TEST_F(MontaCriaturaTest, WornProtectiveItemsAndTheTouchTheyGuardAgainst)
{
    banco->ExecDD(R"(
insert into item (ID, ITEM, CLASSIFICACAO, BENEFICIOS) values
  (40, 'Anel de Proteção +1', 'Anel Mágico', '<BF>|<ALV>0|<BTP>7|<CA>1||'),
  (41, 'Braçadeiras da Armadura +2', 'Item Mágico Maravilhoso', '<BF>|<ALV>0|<BTP>3|<CA>2||'),
  (42, 'Amuleto de Armadura Natural +1', 'Item Mágico Maravilhoso', '<BF>|<ALV>0|<BTP>4|<CA>1||');
insert into monstro_item (ID, ID_ITEM, QTD, ID_MON, BONUS) values (1, 40, 1, 10, 1), (2, 41, 1, 10, 2), (3, 42, 1, 10, 1);
)");
    criatura(10);
    monta.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}));
    EXPECT_EQ(linha("CA:"),
              "17 (+5 Natural, -1 Tamanho, -1 Des, Anel de Proteção +1, Braçadeiras da Armadura +2, "
              "Amuleto de Armadura Natural +1), Toque 9, Surpresa 17");
    const QString semManto = linha("Testes de Resistência:");

    // A cloak of resistance and a periapt: the better one for each save, as they do not stack;
    // a bonus that waits for its condition adds nothing.
    banco->ExecDD(R"(
insert into item (ID, ITEM, CLASSIFICACAO, BENEFICIOS) values
  (43, 'Manto da Resistência +1', 'Item Mágico Maravilhoso', '<BF>|<ALV>0|<BTP>12|<FORT>1|<REF>1|<VON>1||'),
  (44, 'Periapto', 'Item Mágico Maravilhoso', '<BF>|<ALV>0|<BTP>12|<FORT>2|<VON>2||'),
  (45, 'Amuleto Condicional', 'Item Mágico Maravilhoso', '<BC>|<ALV>0|<REF>5||');
insert into monstro_item (ID, ID_ITEM, QTD, ID_MON, BONUS) values (4, 43, 1, 10, 0), (5, 44, 1, 10, 0), (6, 45, 1, 10, 0);
)");
    criatura(10);
    monta.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}));
    const QRegularExpression re("^Fort ([+-]\\d+); Ref ([+-]\\d+); Von ([+-]\\d+)$");
    const QRegularExpressionMatch antes = re.match(semManto), depois = re.match(linha("Testes de Resistência:"));
    ASSERT_TRUE(antes.hasMatch() && depois.hasMatch()) << semManto.toStdString();
    EXPECT_EQ(depois.captured(1).toInt() - antes.captured(1).toInt(), 2);
    EXPECT_EQ(depois.captured(2).toInt() - antes.captured(2).toInt(), 1);
    EXPECT_EQ(depois.captured(3).toInt() - antes.captured(3).toInt(), 2);
    EXPECT_EQ(Criaturas::SalvasItens("10"), (std::array<int, 3>{2, 1, 2}));
}

// An armour-class bonus of the creature's own kind (CA_BON, its kind in CA_OUT) counts in the
// armour class, touch and flat-footed; a kind with no bonus type counts nowhere.
TEST_F(MontaCriaturaTest, TheCreaturesOwnArmourClassBonusByItsKind)
{
    banco->ExecDD("insert into bonus (ID, BONUS, ABREV, SURPRESA, TOQUE, ACUMULA) values "
                  "(8,'Intuição','INÇ','1','1','0'), (11,'Profano','PRF','1','1','0'), (13,'Sagrado','SAG','1','1','0')");
    const struct {
        const char *tipo;
        const char *ca;
    } casos[] = {{"Intuição", "16 (+3 Intuição, +5 Natural, -1 Tamanho, -1 Des), Toque 11, Surpresa 16"},
                 {"Profano", "16 (+5 Natural, +3 Profano, -1 Tamanho, -1 Des), Toque 11, Surpresa 16"},
                 {"Sagrado", "16 (+5 Natural, +3 Sagrado, -1 Tamanho, -1 Des), Toque 11, Surpresa 16"},
                 {"Sorte", "13 (+5 Natural, -1 Tamanho, -1 Des), Toque 8, Surpresa 13"}};
    for (const auto &c : casos) {
        banco->ExecDD(QStringLiteral("update monstro set CA_BON = 3, CA_OUT = '%1' where ID = 10").arg(QString::fromUtf8(c.tipo)));
        criatura(10);
        monta.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}));
        EXPECT_EQ(linha("CA:").toStdString(), c.ca) << c.tipo;
    }
}

TEST_F(MontaCriaturaTest, SubtypeRecordsAndChallengeRounding)
{
    criatura(12);   // "Fogo Avançado", challenge 0,5
    monta.MontaMON(args("1", {"10", "10", "10", "0", "10", "10"}));
    EXPECT_EQ(linha("Nível de Desafio:"), "1/2");
    EXPECT_TRUE(linha("Habilidades:").contains("Int -, "));
    // Half steps above 1 go to the even neighbour.
    banco->ExecDD("update monstro set ND = 2.5 where ID = 12");
    criatura(12);
    monta.MontaMON(args("1", {"10", "10", "10", "10", "10", "10"}));
    EXPECT_EQ(linha("Nível de Desafio:"), "2");
    banco->ExecDD("update monstro set ND = 3.5 where ID = 12");
    criatura(12);
    monta.MontaMON(args("1", {"10", "10", "10", "10", "10", "10"}));
    EXPECT_EQ(linha("Nível de Desafio:"), "4");
}

TEST_F(MontaCriaturaTest, ListedArmourAndTheSpeedArmourSlows)
{
    criatura(10);   // land 12
    banco->ExecDD("insert into monstro_item (ID, ID_ITEM, QTD, ID_MON, BONUS) values (1, 1, 1, 10, 0), (2, 3, 1, 10, 0)");
    monta.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}));
    // Listed armour guards the flat-footed creature but not against a touch; the club adds nothing.
    EXPECT_EQ(linha("CA:"), "18 (+5 Natural, -1 Tamanho, -1 Des, Cota de Malha), Toque 8, Surpresa 18");

    TArgumentosCriatura a = args("4", {"21", "8", "15", "6", "10", "7"});
    a.armadura = "Cota de Malha";
    monta.MontaMON(a);
    // The base named is the speed before the armour slowed it.
    EXPECT_EQ(linha("Deslocamento:"), "9 m (6 quadrados) (usando Cota de Malha, deslocamento base 12m)");
}

// The creature's attack rows become page lines and the summary's attack entries the
// tracker and the dice form read: iterative attacks, a secondary natural attack, damage
// with the strength multiplier (its fraction dropped) and the critical.
TEST_F(MontaCriaturaTest, AttackRowsGiveLinesAndSummaryEntries)
{
    banco->ExecDD(R"(
update item set QTDD = 1, DANO = 'd10', DECISIVO = 2, MARGEM = '20', BASE = 'CC', CATEGORIA = 'Duas Mãos',
                TAMANHO = 'Médio' where ID = 3;
insert into item (ID, ITEM, QTDD, DANO, DECISIVO, MARGEM, BASE, CATEGORIA, TAMANHO)
  values (4, 'Garra', 1, 'd4', 2, '', 'CC', 'Leve', 'Natural');
insert into monstro_atq (ID, ORD, ID_MON, TIPO, QTD, ID_ARM, BONUS, BASE, QTD_DADO, DADO, XFOR, MAGICO, USA_BBA)
  values (1, 1, 10, 'Ataque:', 1, 3, '', '1', '2', 'd8', 1.5, '', '1'),
         (2, 2, 10, '', 2, 4, 'veneno', '2', '1', 'd6', 0.5, '', '0');
)");
    criatura(10);
    monta.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}));
    // Base attack 3, Strength +5, Large -1; 5 × 1,5 = 7,5 deals 7, the critical 14.
    EXPECT_EQ(linha("Ataque:"), "Clava Grande: +7 (Dano: 2d8+7 [20: 4d8+14])");
    // Secondary natural attack: -5; 5 × 0,5 = 2,5 deals 2.
    EXPECT_EQ(linha("2 Garra:"), "+2 (Dano: 1d6+2)(veneno)");
    EXPECT_TRUE(EstadoCriatura().resumo.contains(
        "<BBA>3</BBA><ATQ><AR1>|3||BA|F|-1|0|1.50||1|</AR1>|<AR2>|4||2|F|-6|0|0.50|veneno|2|</AR2>|</ATQ>"))
        << EstadoCriatura().resumo.toStdString();
}

TEST(AtaquesIterativos, OneMoreAttackForEveryFivePointsOfBaseAttack)
{
    const struct {
        int ataque, bba;
        const char *texto;
    } casos[] = {{14, 11, "+14/+9/+4"}, {3, 11, "+3/-2/-7"}, {9, 5, "+9"}, {9, 6, "+9/+4"},
                 {20, 16, "+20/+15/+10/+5"}, {20, 25, "+20/+15/+10/+5"}};
    for (const auto &c : casos)
        EXPECT_EQ(Criaturas::AtaquesIterativos(c.ataque, c.bba), c.texto) << c.ataque << " " << c.bba;
}

// The feats the attack lines read, as the creature rules leave them.
class PassosAtaque : public IPassosCriatura {
public:
    QVector<QStringList> talentos;   // id, name, detail, state
    void TalentosEscolhidos(TEstadoCriatura &e, int) override
    {
        e.talentos = talentos;
        QString lista;
        for (const QStringList &t : talentos)
            lista = Uteis::ListInsertSorted(t.value(0), lista);
        e.listaTalentos = lista;
    }
};

class AtaquesCriaturaTest : public MontaCriaturaTest {
protected:
    PassosAtaque passos;
    TMontaCriatura comPassos{painel, pagina, &passos};

    void SetUp() override
    {
        MontaCriaturaTest::SetUp();
        banco->ExecDD(R"(
update item set QTDD = 1, DANO = 'd10', DECISIVO = 2, MARGEM = '20', BASE = 'CC', CATEGORIA = 'Duas Mãos',
                TAMANHO = 'Médio' where ID = 3;
insert into item (ID, ITEM, QTDD, DANO, DECISIVO, MARGEM, BASE, CATEGORIA, TAMANHO, CLASSIFICACAO) values
  (4, 'Garra', 1, 'd4', 2, '', 'CC', 'Leve', 'Natural', ''),
  (5, 'Espada Longa', 1, 'd8', 2, '19-20', 'CC', 'Uma Mão', 'Médio', 'Arma'),
  (6, 'Azagaia', 1, 'd6', 2, '20', 'AA', 'Leve', 'Médio', 'Arma'),
  (7, 'Olhar', 1, 'd6', 2, '', 'XX', '', 'Natural', ''),
  (727, 'Ataque Desarmado', 1, 'd3', 2, '20', 'CC', 'Leve', 'Médio', '');
insert into dano (ID, "Pequeno", "Médio", "Grande") values
  (1, '1d2', '1d3', '1d4'), (2, '1d4', '1d6', '1d8'), (3, '1d6', '1d8', '2d6'), (4, '1d8', '1d10', '2d8'),
  (5, '1d10', '2d6', '3d6'), (6, '1d6', '2d4', '2d6'), (7, '1d8', '2d8', '3d8'), (8, '2d6', '2d10', '4d8');
insert into talento (ID, TALENTO, BENEFICIOS) values
  (81, 'Ataques Múltiplos', ''), (648, 'Ataques Múltiplos Aprimorados', ''),
  (178, 'Especialização em Arma', '<BF>|<DN>2|<LST>ARMAS|'), (319, 'Foco em Arma', '<BF>|<AC>1|<LST>ARMAS|');
)");
    }
    void linhas(const char *valores)
    {
        banco->ExecDD(QStringLiteral("insert into monstro_atq (ID, ORD, ID_MON, ID_MOD, TIPO, QTD, ID_ARM, BONUS, BASE, "
                                     "QTD_DADO, DADO, XFOR, MAGICO, USA_BBA) values ") +
                      QString::fromUtf8(valores));
    }
    void monte(const QStringList &atributos = {"21", "8", "15", "6", "10", "7"}, const QString &dv = "4")
    {
        criatura(10);
        comPassos.MontaMON(args(dv, atributos));
    }
    QString resumo() const { return EstadoCriatura().resumo; }
    QString atq() const { return Uteis::GetTag(EstadoCriatura().resumo, "ATQ"); }
};

TEST_F(AtaquesCriaturaTest, ASecondaryClawLosesFiveOrTwoWithMultiattackAndNothingWithTheImprovedFeat)
{
    linhas("(1, 1, 10, NULL, 'Ataque:', 2, 4, '', '2', '1', 'd6', 0.5, '', '0')");
    const struct {
        QVector<QStringList> talentos;
        const char *linha, *parte;
    } casos[] = {{{}, "+2 (Dano: 1d6+2)", "|4||2|F|-6|"},
                 {{{"81", "Ataques Múltiplos", "", "SIM"}}, "+5 (Dano: 1d6+2)", "|4||2|F|-3|"},
                 {{{"648", "Ataques Múltiplos Aprimorados", "", "SIM"}}, "+7 (Dano: 1d6+2)", "|4||2|F|-1|"}};
    for (const auto &c : casos) {
        passos.talentos = c.talentos;
        monte();
        EXPECT_EQ(linha("2 Garra:"), c.linha);
        EXPECT_TRUE(atq().startsWith(QStringLiteral("<AR1>") + c.parte)) << atq().toStdString();
    }
}

// A natural attack printed with a fixed damage keeps the figure at the head of its rider and
// no dice of its own: the figure is the damage. Dice of the row's own keep the rider whole.
TEST_F(AtaquesCriaturaTest, AFixedDamageAtTheHeadOfTheRiderIsTheDamage)
{
    // The summary entry's tail: damage part, Strength multiplier, rider, count.
    const struct {
        const char *bonus, *qtd, *dado, *linha, *entrada;
    } casos[] = {
        {"'0'", "NULL", "NULL", "+7 (Dano: 0)", "|0|0.00||2|</AR1>|"},
        {"'1 mais veneno'", "NULL", "NULL", "+7 (Dano: 1)(mais veneno)", "|1|0.00|mais veneno|2|</AR1>|"},
        {"'mais veneno'", "NULL", "NULL", "+7 (Dano: 1d4+5)(mais veneno)", "|0|1.00|mais veneno|2|</AR1>|"},
        {"'1 mais veneno'", "'1'", "'d6'", "+7 (Dano: 1d6+5)(1 mais veneno)", "|0|1.00|1 mais veneno|2|</AR1>|"},
        {"'10 pés'", "NULL", "NULL", "+7 (Dano: 1d4+5)(10 pés)", "|0|1.00|10 pés|2|</AR1>|"},
    };
    for (const auto &c : casos) {
        banco->ExecDD("delete from monstro_atq");
        linhas(qPrintable(QStringLiteral("(1, 1, 10, NULL, 'Ataque:', 2, 4, %1, '1', %2, %3, 1.0, '', '0')")
                              .arg(QString::fromUtf8(c.bonus), QString::fromUtf8(c.qtd), QString::fromUtf8(c.dado))));
        monte();
        EXPECT_EQ(linha("2 Garra:"), QString::fromUtf8(c.linha)) << c.bonus;
        EXPECT_TRUE(atq().endsWith(QString::fromUtf8(c.entrada))) << c.bonus << ": " << atq().toStdString();
    }

    // The dice form, reading the entry back, rolls the figure alone and shows the rider.
    banco->ExecDD("delete from monstro_atq");
    linhas("(1, 1, 10, NULL, 'Ataque:', 2, 4, '1 mais veneno', '1', NULL, NULL, 1.0, '', '0')");
    monte();
    const QList<QStringList> rolagem =
        Criaturas::AtaquesParaRolagem(Criaturas::LeAtaquesResumo(atq()), 3, {5, -1, 2, -2, 0, -2}, QStringLiteral("Grande"),
                                      QStringLiteral("10"));
    ASSERT_EQ(rolagem.size(), 2);
    EXPECT_EQ(rolagem[1].mid(2, 2), QStringList({"", ""}));
    EXPECT_EQ(rolagem[1].value(8), "1");
    EXPECT_EQ(rolagem[1].value(9), "mais veneno");
}

TEST_F(AtaquesCriaturaTest, ATwoHandedWeaponInSlotOneTakesTheDiceOfTheCreaturesSize)
{
    // The row's own dice and multiplier give way to the slot's weapon moved to Large.
    linhas("(1, 1, 10, NULL, 'Ataque:', 1, 5, '', '1', NULL, NULL, 1.0, '', '1')");
    painel.armas[0] = {1, "Clava Grande", 1, "+1"};
    monte();
    // 3 + 5 - 1 + 1; 5 × 1,5 = 7 and the +1.
    EXPECT_EQ(linha("Ataque:"), "Clava Grande +1: +8 (Dano: 2d8+8 [20: 4d8+16])");
    EXPECT_TRUE(atq().startsWith("<AR1>|3||BA|F|0|1|1.50||1|</AR1>|")) << atq().toStdString() << texto().toStdString();
    EXPECT_EQ(comPassos.ListaArmas(), "Clava Grande");

    // "Nenhuma": no line and no entry.
    painel.armas[0] = {0, "Nenhuma", 1, ""};
    monte();
    EXPECT_EQ(linha("Ataque:"), "(no line)");
    EXPECT_FALSE(atq().contains("<AR1>")) << atq().toStdString();

    // A box with no selection keeps the row's weapon and dice, with the row's own head.
    painel.armas[0] = {-1, "", 1, ""};
    monte();
    EXPECT_EQ(linha("Ataque:"), "Espada Longa: +7 (Dano: 1d8+5 [19-20: 2d8+10])");
    EXPECT_TRUE(atq().startsWith("<AR1>|5||BA|F|")) << atq().toStdString();
}

// A slot that holds the row's own weapon keeps the row's use of it (two hands on a longsword,
// an off hand); a weapon put in its place is used as its kind is.
TEST_F(AtaquesCriaturaTest, ASlotKeepsTheRowsStrengthMultiplierForTheRowsOwnWeapon)
{
    const struct {
        double xfor;
        TSlotArma slot;
        const char *linha;
        const char *multiplicador;
    } casos[] = {
        // Base attack 6, Strength +5: 7,5 deals 7, 2,5 deals 2; the longsword's Large dice are 2d6.
        {1.5, {1, "Espada Longa", 1, ""}, "Espada Longa: +10/+5 (Dano: 2d6+7 [19-20: 4d6+14])", "|1.50||1|"},
        {0.5, {1, "Espada Longa", 1, ""}, "Espada Longa: +10/+5 (Dano: 2d6+2 [19-20: 4d6+4])", "|0.50||1|"},
        {0.5, {1, "Clava Grande", 1, ""}, "Clava Grande: +10/+5 (Dano: 2d8+7 [20: 4d8+14])", "|1.50||1|"},
        {1.5, {1, "Azagaia", 1, ""}, "Azagaia: +4/-1 (Dano: 1d8+5 [20: 2d8+10])", "|1.00||1|"},
    };
    for (const auto &c : casos) {
        banco->ExecDD("delete from monstro_atq");
        linhas(qPrintable(QStringLiteral("(1, 1, 10, NULL, 'Ataque:', 1, 5, '', '1', NULL, NULL, %1, '', '1')").arg(c.xfor)));
        painel.armas[0] = c.slot;
        monte({"21", "8", "15", "6", "10", "7"}, "8");
        EXPECT_EQ(linha("Ataque:"), c.linha) << c.xfor << " " << c.slot.arma.toStdString();
        EXPECT_TRUE(atq().contains(c.multiplicador)) << atq().toStdString();
    }
}

// A row's weapon made for another size (TAM_ARM) takes that size's dice, as many sizes away
// from a creature grown or shrunk as from the catalogue's; a weapon the pane put in its place,
// or a size the table does not know, takes the creature's.
TEST_F(AtaquesCriaturaTest, ARowsWeaponOfAnotherSizeKeepsItsDistanceFromTheCreaturesSize)
{
    banco->ExecDD(R"(
insert into tamanho (ID, ANTERIOR, ATUAL) values (5, 'Pequeno', 'Médio'), (7, 'Grande', 'Enorme'), (8, 'Enorme', 'Imenso');
update dano set "Enorme" = '3d8', "Imenso" = '4d8' where ID = 4;
update dano set "Enorme" = '3d6', "Imenso" = '4d6' where ID = 3;
)");
    const struct {
        const char *tamanhoArma;   // SQL
        TSlotArma slot;
        const char *tamanho;       // the user's size, "" for the computed one
        const char *dano;
    } casos[] = {
        {"NULL", {1, "Clava Grande", 1, ""}, "", "2d8+7"},
        {"'Enorme'", {1, "Clava Grande", 1, ""}, "", "3d8+7"},
        {"'Médio'", {1, "Clava Grande", 1, ""}, "", "1d10+7"},
        {"'Enorme'", {1, "Clava Grande", 1, ""}, "Enorme", "4d8+7"},
        {"'Enorme'", {1, "Espada Longa", 1, ""}, "", "2d6+5"},
        {"'Gigantesco'", {1, "Clava Grande", 1, ""}, "", "2d8+7"},
    };
    for (const auto &c : casos) {
        banco->ExecDD("delete from monstro_atq");
        linhas("(1, 1, 10, NULL, 'Ataque:', 1, 3, '', '1', '3', 'd8', 1.5, '', '1')");
        banco->ExecDD(QStringLiteral("update monstro_atq set TAM_ARM = %1").arg(QString::fromUtf8(c.tamanhoArma)));
        painel.armas[0] = c.slot;
        painel.tamanhoTag = *c.tamanho ? 1 : 0;
        painel.tamanho = QString::fromUtf8(c.tamanho);
        monte();
        EXPECT_TRUE(linha("Ataque:").contains(QStringLiteral("(Dano: ") + c.dano + " ")) << c.tamanhoArma << " " << c.tamanho
                                                                                          << ": " << linha("Ataque:").toStdString();
    }
}

// A worn item that always helps one kind of attack (bracers of archery on ranged attacks) adds
// its attack and damage bonuses to the attacks of that kind only; one that waits for a
// condition adds nothing.
TEST_F(AtaquesCriaturaTest, AWornItemsAttackBonusCountsOnItsKindOfAttack)
{
    banco->ExecDD(R"(
insert into item (ID, ITEM, QTDD, DANO, DECISIVO, MARGEM, BASE, CATEGORIA, TAMANHO, CLASSIFICACAO, BENEFICIOS) values
  (8, 'Arco Longo', 1, 'd8', 3, '20', 'AD', 'Duas Mãos', 'Médio', 'Arma', NULL),
  (20, 'Braçadeiras', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Item Maravilhoso', '<BF>|<ALV>0|<BTP>6|<AC>1|<TPA>AAD||'),
  (21, 'Luvas', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Item Maravilhoso', '<BF>|<AC>2|<DN>2|<TPA>ALL||'),
  (22, 'Anel', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Item Maravilhoso', '<BC>|<AC>3|<TPA>ALL||');
)");
    linhas("(1, 1, 10, NULL, 'Ataque:', 1, 5, '', '1', '1', 'd8', 1.0, '', '1'),"
           "(2, 2, 10, NULL, 'ou', 1, 8, '', '1', '1', 'd8', 1.0, '', '1')");
    const struct {
        const char *itens;
        const char *espada, *arco;
    } casos[] = {
        // Base attack 3, Strength +5 (the bow takes none), Dexterity -1, Large -1.
        {"", "+7 (Dano: 1d8+5", "+1 (Dano: 1d8 "},
        {"20", "+7 (Dano: 1d8+5", "+2 (Dano: 1d8 "},
        {"20,21", "+9 (Dano: 1d8+7", "+4 (Dano: 1d8+2"},
        {"22", "+7 (Dano: 1d8+5", "+1 (Dano: 1d8 "},
    };
    for (const auto &c : casos) {
        banco->ExecDD("delete from monstro_item");
        for (const QString &i : QString::fromUtf8(c.itens).split(',', Qt::SkipEmptyParts))
            banco->ExecDD(QStringLiteral("insert into monstro_item (ID_ITEM, QTD, ID_MON, BONUS) values (%1, 1, 10, 0)").arg(i));
        monte();
        EXPECT_TRUE(linha("Ataque:").contains(QString::fromUtf8(c.espada))) << c.itens << ": " << linha("Ataque:").toStdString();
        EXPECT_TRUE(texto().contains(QStringLiteral("ou Arco Longo: ") + c.arco)) << c.itens << ": " << texto().toStdString();
    }
}

TEST_F(AtaquesCriaturaTest, StrengthDamageDropsItsFractionAndTheCriticalMultipliesIt)
{
    linhas("(1, 1, 10, NULL, 'Ataque:', 1, 3, '', '1', '2', 'd8', 1.5, '', '1'),"
           "(2, 2, 10, NULL, 'ou', 1, 5, '', '1', '1', 'd8', 1.0, '', '1'),"
           "(3, 3, 10, NULL, 'ou', 1, 4, '', '2', '1', 'd4', 0.5, '', '0')");
    // Strength 17 (+3): 4,5 deals 4; 1,5 deals 1.
    monte({"17", "8", "15", "6", "10", "7"});
    EXPECT_EQ(linha("Ataque:"), "Clava Grande: +5 (Dano: 2d8+4 [20: 4d8+8])");
    QStringList ou;
    for (const QString &l : texto().split('\n'))
        if (l.startsWith("ou "))
            ou << l;
    ASSERT_EQ(ou.size(), 2) << texto().toStdString();
    EXPECT_EQ(ou[0], "ou Espada Longa: +5 (Dano: 1d8+3 [19-20: 2d8+6])");
    EXPECT_EQ(ou[1], "ou Garra: +0 (Dano: 1d4+1)");
    // Strength 21 (+5): 7,5 deals 7 and 14 on a critical.
    monte();
    EXPECT_EQ(linha("Ataque:"), "Clava Grande: +7 (Dano: 2d8+7 [20: 4d8+14])");
    // A weapon of no slot keeps its row's dice and multiplier.
    EXPECT_TRUE(texto().contains("ou Espada Longa: +7 (Dano: 1d8+5 [19-20: 2d8+10])")) << texto().toStdString();
}

// Only a Strength bonus is halved on a secondary attack; a penalty counts whole, and a bow
// that is not composite takes it too. With no Strength score the creature hits in melee with
// its Dexterity and adds nothing to damage.
TEST_F(AtaquesCriaturaTest, AStrengthPenaltyCountsWholeOnSecondaryAttacksAndBowsAndNoStrengthHitsWithDexterity)
{
    banco->ExecDD("insert into item (ID, ITEM, QTDD, DANO, DECISIVO, MARGEM, BASE, CATEGORIA, TAMANHO, CLASSIFICACAO) values "
                  "(8, 'Arco Curto', 1, 'd6', 3, '20', 'AD', 'Duas Mãos', 'Médio', 'Arma'),"
                  "(9, 'Arco Curto Composto', 1, 'd6', 3, '20', 'AD', 'Duas Mãos', 'Médio', 'Arma')");
    linhas("(1, 1, 10, NULL, 'Ataque:', 1, 4, '', '1', '1', 'd4', 1.0, '', '0'),"
           "(2, 2, 10, NULL, 'e', 2, 4, '', '2', '1', 'd6', 0.5, '', '0'),"
           "(3, 3, 10, NULL, 'ou', 1, 8, '', '1', '1', 'd6', 1.0, '', '1'),"
           "(4, 4, 10, NULL, 'ou', 1, 9, '', '1', '1', 'd6', 1.0, '', '1')");
    const auto linhasAtaque = [&] {
        QStringList r;
        for (const QString &l : texto().split('\n'))
            if (l.contains("Garra") || l.contains("Arco"))
                r << l;
        return r;
    };
    // Strength 7 (-2), Dexterity 15 (+2): size -1 and base attack +3.
    monte({"7", "15", "15", "6", "10", "7"});
    EXPECT_EQ(linhasAtaque(), (QStringList{"Ataque: Garra: +0 (Dano: 1d4-2)", "e 2 Garra: -5 (Dano: 1d6-2)",
                                           "ou Arco Curto: +4 (Dano: 1d6-2 [20: 3d6-2])",
                                           "ou Arco Curto Composto: +4 (Dano: 1d6 [20: 3d6])"}))
        << texto().toStdString();
    // Strength 13 (+1): the secondary claw's half drops to nothing, the plain bow adds no
    // bonus and the composite one adds it.
    monte({"13", "15", "15", "6", "10", "7"});
    EXPECT_EQ(linhasAtaque(), (QStringList{"Ataque: Garra: +3 (Dano: 1d4+1)", "e 2 Garra: -2 (Dano: 1d6)",
                                           "ou Arco Curto: +4 (Dano: 1d6 [20: 3d6])",
                                           "ou Arco Curto Composto: +4 (Dano: 1d6+1 [20: 3d6+3])"}))
        << texto().toStdString();
    // Strength 21 (+5), Dexterity 8: the composite bow's bonus is whole, not raised by half for two hands.
    monte();
    EXPECT_EQ(linhasAtaque().value(3), "ou Arco Curto Composto: +1 (Dano: 1d6+5 [20: 3d6+15])") << texto().toStdString();
    // No Strength score: the claws hit with Dexterity +2 and deal their dice alone.
    monte({"0", "15", "15", "6", "10", "7"});
    EXPECT_EQ(linhasAtaque().mid(0, 2), (QStringList{"Ataque: Garra: +4 (Dano: 1d4)", "e 2 Garra: -1 (Dano: 1d6)"}))
        << texto().toStdString();
    EXPECT_TRUE(atq().startsWith("<AR1>|4||1|D|")) << atq().toStdString();
}

// A composite bow's Strength rating (FOR_ARCO) caps the Strength bonus it deals, and a wielder
// whose bonus falls short of the rating uses it at -2; a bow without a rating is made for its
// wielder, and a bow the pane puts in the row's place takes none of the row's rating.
TEST_F(AtaquesCriaturaTest, ACompositeBowsStrengthRatingCapsItsDamageAndAWeakerWielderMissesMore)
{
    banco->ExecDD("insert into item (ID, ITEM, QTDD, DANO, DECISIVO, MARGEM, BASE, CATEGORIA, TAMANHO, CLASSIFICACAO) values "
                  "(8, 'Arco Longo Composto', 1, 'd8', 3, '20', 'AD', 'Duas Mãos', 'Médio', 'Arma'),"
                  "(9, 'Arco Curto Composto', 1, 'd6', 3, '20', 'AD', 'Duas Mãos', 'Médio', 'Arma')");
    const struct {
        const char *forcaArco;   // SQL
        const char *forca;
        TSlotArma slot;
        const char *linha, *parte;
    } casos[] = {
        // Base attack 3, Dexterity -1, Large -1; Strength 21 (+5) unless named.
        {"NULL", "21", {}, "Arco Longo Composto: +1 (Dano: 1d8+5 [20: 3d8+15])", "|D|-1|0|"},
        {"3", "21", {}, "Arco Longo Composto: +1 (Dano: 1d8+3 [20: 3d8+9])", "|D|-1|0|"},
        {"5", "21", {}, "Arco Longo Composto: +1 (Dano: 1d8+5 [20: 3d8+15])", "|D|-1|0|"},
        {"7", "21", {}, "Arco Longo Composto: -1 (Dano: 1d8+5 [20: 3d8+15])", "|D|-3|0|"},
        {"2", "13", {}, "Arco Longo Composto: -1 (Dano: 1d8+1 [20: 3d8+3])", "|D|-3|0|"},
        {"3", "21", {1, "Arco Longo Composto", 1, ""}, "Arco Longo Composto: +1 (Dano: 2d6+3 [20: 6d6+9])", "|D|-1|0|"},
        {"7", "21", {1, "Arco Curto Composto", 1, ""}, "Arco Curto Composto: +1 (Dano: 1d8+5 [20: 3d8+15])", "|D|-1|0|"},
    };
    for (const auto &c : casos) {
        banco->ExecDD("delete from monstro_atq");
        linhas("(1, 1, 10, NULL, 'Ataque:', 1, 8, '', '1', '1', 'd8', 1.0, '', '0')");
        banco->ExecDD(QStringLiteral("update monstro_atq set FOR_ARCO = %1").arg(QString::fromUtf8(c.forcaArco)));
        painel.armas[0] = c.slot;
        monte({c.forca, "8", "15", "6", "10", "7"});
        EXPECT_EQ(linha("Ataque:"), c.linha) << c.forcaArco << " " << c.forca << " " << c.slot.arma.toStdString();
        EXPECT_TRUE(atq().contains(c.parte)) << c.forcaArco << " " << c.forca << ": " << atq().toStdString();
    }
}

// A weapon row marked secondary beside a primary natural attack (a hybrid's axe beside its
// claw) loses 5, Multiattack or not, since the feat lowers only natural weapons' penalty; its
// damage takes the row's half Strength.
TEST_F(AtaquesCriaturaTest, ASecondaryWeaponBesideANaturalAttackLosesFiveEvenWithMultiattack)
{
    linhas("(1, 1, 10, NULL, 'Ataque:', 1, 4, '', '1', '1', 'd6', 1.0, '', '0'),"
           "(2, 2, 10, NULL, NULL, 1, 5, '', '2', '1', 'd8', 0.5, '', '0'),"
           "(3, 3, 10, NULL, NULL, 1, 4, '', '2', '1', 'd6', 0.5, '', '0')");
    const struct {
        QVector<QStringList> talentos;
        QStringList linhas;
    } casos[] = {
        // Base attack 3, Strength +5, Large -1.
        {{}, {"Ataque: Garra: +7 (Dano: 1d6+5)", "e Espada Longa: +2 (Dano: 1d8+2 [19-20: 2d8+4])", "e Garra: +2 (Dano: 1d6+2)"}},
        {{{"81", "Ataques Múltiplos", "", "SIM"}},
         {"Ataque: Garra: +7 (Dano: 1d6+5)", "e Espada Longa: +2 (Dano: 1d8+2 [19-20: 2d8+4])", "e Garra: +5 (Dano: 1d6+2)"}},
    };
    for (const auto &c : casos) {
        passos.talentos = c.talentos;
        monte();
        QStringList r;
        for (const QString &l : texto().split('\n'))
            if (l.contains("Garra") || l.contains("Espada"))
                r << l;
        EXPECT_EQ(r, c.linhas) << texto().toStdString();
    }
}

// Weapon Finesse: the light weapons and the rapier, which the feat names, hit with Dexterity;
// a longsword keeps Strength.
TEST_F(AtaquesCriaturaTest, WeaponFinesseServesLightWeaponsAndTheRapier)
{
    banco->ExecDD("insert into item (ID, ITEM, QTDD, DANO, DECISIVO, MARGEM, BASE, CATEGORIA, TAMANHO, CLASSIFICACAO) values "
                  "(10, 'Florete', 1, 'd6', 2, '18-20', 'CC', 'Uma Mão', 'Médio', 'Arma')");
    linhas("(1, 1, 10, NULL, 'Ataque:', 1, 10, '', '1', '1', 'd6', 1.0, '', '0'),"
           "(2, 2, 10, NULL, 'ou', 1, 5, '', '1', '1', 'd8', 1.0, '', '0'),"
           "(3, 3, 10, NULL, 'ou', 1, 4, '', '1', '1', 'd4', 1.0, '', '0')");
    const auto bonus = [&] {
        QStringList r;
        for (const QString &l : texto().split('\n'))
            if (l.contains("Florete") || l.contains("Espada Longa") || l.contains("Garra"))
                r << QRegularExpression(": ([+-]\\d+) \\(Dano").match(l).captured(1);
        return r;
    };
    // Base attack 3, size -1; Strength 13 (+1), Dexterity 17 (+3).
    monte({"13", "17", "15", "6", "10", "7"});
    EXPECT_EQ(bonus(), (QStringList{"+3", "+3", "+3"})) << texto().toStdString();
    passos.talentos = {{"207", "Acuidade com Arma", "", "SIM"}};
    monte({"13", "17", "15", "6", "10", "7"});
    EXPECT_EQ(bonus(), (QStringList{"+5", "+3", "+5"})) << texto().toStdString();
    EXPECT_TRUE(atq().startsWith("<AR1>|10||1|DF|")) << atq().toStdString();
}

// With no Dexterity score the Reflex save is none at all, not a figure without Dexterity, and
// the armour class counts -5 for it (caught flat-footed too), as a Dexterity of 1 would.
TEST_F(AtaquesCriaturaTest, NoDexterityScoreMeansNoReflexSave)
{
    monte({"21", "8", "15", "6", "10", "7"});
    const QString comDestreza = linha("Testes de Resistência:");
    EXPECT_TRUE(QRegularExpression("^Fort [+-]\\d+; Ref [+-]\\d+; Von [+-]\\d+$").match(comDestreza).hasMatch())
        << comDestreza.toStdString();
    EXPECT_TRUE(linha("CA:").startsWith("13 (+5 Natural, -1 Tamanho, -1 Des)")) << linha("CA:").toStdString();
    monte({"21", "0", "15", "6", "10", "7"});
    const QString semDestreza = linha("Testes de Resistência:");
    EXPECT_TRUE(QRegularExpression("^Fort [+-]\\d+; Ref -; Von [+-]\\d+$").match(semDestreza).hasMatch())
        << semDestreza.toStdString();
    EXPECT_EQ(linha("CA:"), "9 (+5 Natural, -1 Tamanho, -5 Des), Toque 4, Surpresa 9");
}

TEST_F(AtaquesCriaturaTest, WeaponFocusAndSpecializationCountOnceForTheirWeapon)
{
    linhas("(1, 1, 10, NULL, 'Ataque:', 1, 3, '', '1', '2', 'd8', 1.5, '', '1'),"
           "(2, 2, 10, NULL, 'ou', 1, 5, '', '1', '1', 'd8', 1.0, '', '1')");
    passos.talentos = {{"319", "Foco em Arma", "Clava Grande", "SIM"},
                       {"178", "Especialização em Arma", "Clava Grande", "SIM"},
                       {"178", "Especialização em Arma", "Clava Grande", "SIM"}};
    monte();
    EXPECT_EQ(linha("Ataque:"), "Clava Grande: +8 (Dano: 2d8+9 [20: 4d8+18])");
    EXPECT_TRUE(texto().contains("ou Espada Longa: +7 (Dano: 1d8+5 [19-20: 2d8+10])")) << texto().toStdString();
    const QVector<Criaturas::TAtaqueResumo> a = Criaturas::LeAtaquesResumo(atq());
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[0].ataque, 0);   // size -1, focus +1
    EXPECT_EQ(a[0].dano, 2);
    EXPECT_EQ(a[1].ataque, -1);
    EXPECT_EQ(a[1].dano, 0);
}

// A creature grown a size by its hit dice bites with dice grown as much (the damage table's
// row of its catalogue size).
TEST_F(AtaquesCriaturaTest, ANaturalAttackGrowsWithTheCreature)
{
    linhas("(1, 1, 11, NULL, 'Ataque:', 1, 4, '', '1', '1', 'd6', 1.0, '', '0')");
    for (const auto &[dv, dano] : {std::pair{"3", "1d6"}, std::pair{"4", "1d8"}}) {
        criatura(11);   // a medium wolf, Large from 4 dice
        comPassos.MontaMON(args(dv, {"13", "15", "12", "2", "12", "6"}));
        EXPECT_TRUE(linha("Ataque:").contains(QStringLiteral("(Dano: ") + dano)) << dv << ": " << linha("Ataque:").toStdString();
    }
}

TEST_F(AtaquesCriaturaTest, AMonksUnarmedStrikeByLevel)
{
    const struct {
        int indice;
        const char *dano;
    } casos[] = {{0, "1d6"}, {2, "1d6"}, {3, "1d8"}, {6, "1d8"}, {7, "1d10"}, {10, "1d10"},
                 {11, "2d6"}, {14, "2d6"}, {15, "2d8"}, {18, "2d8"}, {19, "2d10"}};
    for (const auto &c : casos) {
        criatura(11);   // a medium wolf
        classe(9);
        EstadoCriatura().idClasse = "9";
        painel.SelecionaNivel(QString::number(c.indice + 1));
        comPassos.MontaMON(args("2", {"10", "10", "10", "10", "10", "10"}));
        EXPECT_TRUE(linha("Ataque:").contains(QStringLiteral("(Dano: ") + c.dano + "[") ||
                    linha("Ataque:").contains(QStringLiteral("(Dano: ") + c.dano + " ["))
            << c.indice << ": " << linha("Ataque:").toStdString();
        EXPECT_TRUE(atq().startsWith("<AR0>|727||BA|")) << atq().toStdString();
    }
}

TEST_F(AtaquesCriaturaTest, EntriesKeepTheirNumbersAndEveryField)
{
    banco->ExecDD("update monstro set PROG_CLAS = '1' where ID = 10");
    linhas("(1, 1, 10, NULL, 'Ataque:', 1, 4, '', '1', '1', 'd6', 1.0, '', '0'),"
           "(2, 2, 10, NULL, 'e', 1, 4, '', '1', '1', 'd6', 1.0, '', '0'),"
           "(3, 3, 10, NULL, 'e', 1, 7, 'cegueira', '1', '1', 'd6', 1.0, '', '0')");
    // A weapon chosen outside the rows follows them: AR4, never AR1.
    painel.armas[0] = {1, "Azagaia", -1, "OP"};
    monte();
    const QString t = atq();
    EXPECT_LT(t.indexOf("<AR0>"), t.indexOf("<AR1>"));
    EXPECT_LT(t.indexOf("<AR1>"), t.indexOf("<AR2>"));
    // No ability code: an empty field, the others where they always are.
    EXPECT_TRUE(t.contains("<AR3>|7||1||-1|0|1.00|cegueira|1|</AR3>|")) << t.toStdString();
    EXPECT_TRUE(t.contains("<AR4>|6||BA|D|0|0|1.00|||</AR4>|")) << t.toStdString();
    EXPECT_TRUE(texto().contains("ou Azagaia: +2 (Dano: 1d8+5 [20x2])")) << texto().toStdString();
    EXPECT_EQ(comPassos.ListaArmas(), "Ataque Desarmado,Azagaia,Garra,Olhar");

    const Criaturas::TResumoCriatura r = Criaturas::LeResumoCriatura(resumo());
    ASSERT_EQ(r.ataques.size(), 5);
    const Criaturas::TAtaqueResumo &garra = r.ataques[1];
    EXPECT_EQ(garra.numero, 1);
    EXPECT_EQ(garra.idItem, "4");
    EXPECT_EQ(garra.tipo, "1");
    EXPECT_EQ(garra.habilidade, "F");
    EXPECT_EQ(garra.ataque, -1);
    EXPECT_DOUBLE_EQ(garra.multiplicador, 1.0);
    EXPECT_EQ(garra.Quantidade(), 1);
    const Criaturas::TAtaqueResumo &olhar = r.ataques[3];
    EXPECT_EQ(olhar.habilidade, "");
    EXPECT_EQ(olhar.ataque, -1);
    EXPECT_EQ(olhar.bonus, "cegueira");
    EXPECT_EQ(olhar.quantidade, "1");
    EXPECT_EQ(r.ataques[4].numero, 4);
    EXPECT_TRUE(r.ataques[4].Iterativo());
    EXPECT_EQ(r.ataques[4].habilidade, "D");
    EXPECT_EQ(r.bba, 3);
    EXPECT_EQ(r.tendencia, "Caótico/Mau");
}

// A template's attack whose die is "dx" takes the dice of the template's row for the
// creature's size: the first template's, or the second's when the first has none.
TEST_F(AtaquesCriaturaTest, ATemplatesClawTakesItsDiceFromTheTemplatesSizeRow)
{
    linhas("(1, 1, NULL, 22, 'Ataque:', 2, 4, '', '1', '1', 'dx', 1.0, '', '0')");
    banco->ExecDD("insert into modelo_tm (ID, ID_MOD, TAMANHO, QTD_DADO, DADO, XFOR) values "
                  "(1, 22, 'Grande', '1', 'd8', 1.5), (2, 22, 'Médio', '1', 'd6', 1.5)");
    criatura(10);
    comPassos.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}, "Alado"));
    // 5 × 1,5 = 7,5 deals 7.
    EXPECT_EQ(linha("Ataque:"), "2 Garra: +7 (Dano: 1d8+7)") << texto().toStdString();
    EXPECT_TRUE(atq().contains("<AR1>|4||1|F|-1|0|1.50||2|</AR1>|")) << atq().toStdString();

    painel.modelo2 = "Alado";
    painel.modelo2Indice = 1;
    banco->ExecDD("update monstro_atq set ID_MOD = 22");
    criatura(10);
    comPassos.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}, "Celestial"));
    EXPECT_EQ(linha("Ataque:"), "2 Garra: +7 (Dano: 1d8+7)") << texto().toStdString();
}

TEST_F(AtaquesCriaturaTest, EachAttackClearsOnlyTheBuildersOwnAttackRows)
{
    linhas("(1, 1, 10, NULL, 'Ataque:', 1, 3, '', '1', '2', 'd8', 1.5, '', '1')");
    banco->ExecDD("insert into benmon (ID_PM, TIPO, ID_TP, BFC, ORG, CUM) values ('Fic_3', '<AAC>', 1, 'BC', 'X', 4)");
    monte();
    Sql::Comando q = banco->Prepara("select count(*) from benmon where ID_PM = 'Fic_3' and TIPO = '<AAC>'");
    ASSERT_TRUE(q.step());
    EXPECT_EQ(q.texto(0), "1");
}

// A feat the catalogue's rows give a creature more than once: Epic Prowess, Toughness and
// Improved Natural Armor add again each time; Great Fortitude, Iron Will and Weapon Focus
// twice are the same as once. Each build starts from the same ogre without feats.
TEST_F(AtaquesCriaturaTest, AStackingFeatCountsOncePerRowAndAnyOtherFeatOnce)
{
    linhas("(1, 1, 10, NULL, 'Ataque:', 1, 3, '', '1', '2', 'd8', 1.5, '', '1')");
    banco->ExecDD(R"(
insert into talento (ID, TALENTO, BENEFICIOS) values
  (63, 'Proeza Épica', '<BF>|<AC>1|<TPA>ALL|'), (314, 'Vitalidade', '<BF>|<PV>3|'),
  (328, 'Armadura Natural Aprimorada', '<BF>|<BTP>43|<CA>1|'), (250, 'Fortitude Maior', '<BF>|<FORT>2|'),
  (271, 'Vontade de Ferro', '<BF>|<VON>2|');
)");
    Criaturas::TPassosCriatura catalogo(painel);
    TMontaCriatura m(painel, pagina, &catalogo);
    struct Valores {
        int ataque, pv, ca, fort, von;
    };
    const auto monteCom = [&](const std::vector<const char *> &talentos) {
        banco->ExecDD("delete from monstro_tal");
        int n = 0;
        for (const char *t : talentos)
            banco->ExecDD(QStringLiteral("insert into monstro_tal (ID, ID_MON, ID_TAL, TIPO) values (%1, 10, %2, '%3')")
                              .arg(++n)
                              .arg(QString::fromLatin1(t).section(':', 0, 0), QString::fromUtf8(t).section(':', 1)));
        criatura(10);
        m.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}));
        const QVector<Criaturas::TAtaqueResumo> a = Criaturas::LeAtaquesResumo(atq());
        const QString r = resumo();
        return Valores{a.isEmpty() ? -99 : a[0].ataque, EstadoCriatura().pv,
                       Uteis::GetTag(r, "CA").section(' ', 0, 0).toInt(), Uteis::GetTag(r, "FRT").toInt(),
                       Uteis::GetTag(r, "VON").toInt()};
    };
    const Valores base = monteCom({});
    const struct {
        const char *caso;
        std::vector<const char *> talentos;
        Valores mais;
    } casos[] = {
        {"Epic Prowess three times", {"63:<A>", "63:<A>", "63:<A>"}, {3, 0, 0, 0, 0}},
        {"Epic Prowess once", {"63:<A>"}, {1, 0, 0, 0, 0}},
        {"Toughness twice, Improved Natural Armor twice", {"314:<A>", "328:<A>", "314:<A>", "328:<A>"}, {0, 6, 2, 0, 0}},
        {"Great Fortitude and Iron Will twice", {"250:<A>", "250:<A>", "271:<A>", "271:<A>"}, {0, 0, 0, 2, 2}},
        {"Weapon Focus twice on its weapon", {"319:Clava Grande", "319:Clava Grande"}, {1, 0, 0, 0, 0}},
        {"Epic Prowess twice and Iron Will twice", {"63:<A>", "271:<A>", "63:<A>", "271:<A>"}, {2, 0, 0, 0, 2}},
    };
    for (const auto &c : casos) {
        const Valores v = monteCom(c.talentos);
        EXPECT_EQ(v.ataque - base.ataque, c.mais.ataque) << c.caso;
        EXPECT_EQ(v.pv - base.pv, c.mais.pv) << c.caso;
        EXPECT_EQ(v.ca - base.ca, c.mais.ca) << c.caso;
        EXPECT_EQ(v.fort - base.fort, c.mais.fort) << c.caso;
        EXPECT_EQ(v.von - base.von, c.mais.von) << c.caso;
    }
    // Built again with the same rows, the totals stay.
    const Valores uma = monteCom({"63:<A>", "63:<A>", "63:<A>"});
    const Valores outra = monteCom({"63:<A>", "63:<A>", "63:<A>"});
    EXPECT_EQ(outra.ataque, uma.ataque);
}

TEST(TalentosRepetidos, EachFurtherTimeOfAStackingFeatHasAnOriginOfItsOwnWithinTheSlots)
{
    const QVector<QStringList> talentos = {{"63"}, {"319"}, {"63"}, {"319"}, {" 314 "}, {"63"}, {"314"}, {"63"}};
    EXPECT_EQ(Criaturas::OrigensRepetidas(talentos, 8), QStringList({"TAL_63+", "TAL_63++", "TAL_314+", "TAL_63+++"}));
    // Rows beyond the slots do not count, as they stay out of the feat list.
    EXPECT_EQ(Criaturas::OrigensRepetidas(talentos, 6), QStringList({"TAL_63+", "TAL_63++"}));
    EXPECT_TRUE(Criaturas::OrigensRepetidas(talentos, 0).isEmpty());
    // A template's Toughness on a creature that has its own counts once, and its row is no
    // further time of the creature's own.
    const QVector<QStringList> zumbi = {{"314"}, {"319"}, {"314"}};
    EXPECT_TRUE(Criaturas::OrigensRepetidas(zumbi, 3, {2}).isEmpty());
    EXPECT_EQ(Criaturas::OrigensRepetidas(zumbi + QVector<QStringList>{{"314"}}, 4, {2}), QStringList({"TAL_314+"}));
    EXPECT_FALSE(Uteis::TalentoAcumula("319"));
    EXPECT_FALSE(Uteis::TalentoAcumula("Escolha"));
    EXPECT_TRUE(Uteis::TalentoAcumula("328"));
}

// The dice form's cells of a built creature: totals with the base attack and the ability,
// dice moved to the size or taken from the creature's row, each at its entry's number.
TEST_F(AtaquesCriaturaTest, TheDiceFormTakesTheAttacksWithTheirTotals)
{
    banco->ExecDD("update monstro set PROG_CLAS = '1' where ID = 10");
    linhas("(1, 1, 10, NULL, 'Ataque:', 1, 3, '', '1', '2', 'd8', 1.5, '', '1'),"
           "(2, 2, 10, NULL, 'e', 2, 4, 'veneno', '2', '1', 'd6', 0.5, '', '0')");
    painel.armas[1] = {1, "Azagaia", -1, ""};
    monte();
    const QList<QStringList> d = Criaturas::AtaquesParaRolagem(Criaturas::LeAtaquesResumo(atq()), 3, {5, -1, 2, -2, 0, -2},
                                                               "Grande", "10");
    ASSERT_EQ(d.size(), 4);
    EXPECT_EQ(d[0].join('|'), "727|Ataque Desarmado|1|d4|2|20|0|7|5|");
    EXPECT_EQ(d[1].join('|'), "3|Clava Grande|2|d8|2|20|0|7|7|");
    EXPECT_EQ(d[2].join('|'), "4|Garra|1|d6|2||2|2|2|veneno");
    // A thrown weapon adds Strength; its dice moved to Large.
    EXPECT_EQ(d[3].join('|'), "6|Azagaia|1|d8|2|20|0|1|5|");
}

TEST(ResumoCriatura, ASummaryWithoutAttacksOrDefencesReadsAsZeros)
{
    const Criaturas::TResumoCriatura r =
        Criaturas::LeResumoCriatura("<FRT>4</FRT><REF>1</REF><VON>-1</VON><PV>29</PV><PVMAX><INI>-1</INI>"
                                    "<CA>16 T:8 S:15</CA><BBA>3</BBA><ATQ></ATQ><PRC>]</PRC><TEN>Leal/Bom</TEN>");
    EXPECT_EQ(r.pv, 29);
    EXPECT_TRUE(r.pvMaximo);
    EXPECT_EQ(r.vontade, -1);
    EXPECT_EQ(r.caTotal, 16);
    EXPECT_EQ(r.toque, 8);
    EXPECT_EQ(r.surpresa, 15);
    EXPECT_TRUE(r.ataques.isEmpty());
    EXPECT_EQ(r.pericias, "]");
    EXPECT_EQ(r.rd, "");
    EXPECT_EQ(r.rm, 0);
    EXPECT_EQ(r.regeneracao, 0);
}

// Feat slots follow the creature the templates leave: one, and one more for every three
// racial dice and every three class levels it still has; a template that takes the mind away
// (the zombie) leaves no feats but its own.
TEST_F(MontaCriaturaTest, FeatSlotsAreCountedOnTheCreatureTheTemplatesLeave)
{
    banco->ExecDD(QStringLiteral(R"(
insert into talento (ID, TALENTO, BENEFICIOS) values (7,'Vitalidade','<BF>|<PV>3|'), (8,'Foco em Arma',''),
  (9,'Prontidão','');
insert into monstro_tal (ID, ID_MON, ID_MOD, ID_TAL, TIPO) values
  (1,10,NULL,8,''), (2,10,NULL,9,'<A>'), (3,NULL,20,7,'<A>');
insert into modelo (ID, MODELO, MONSTRO, TIPO_APLICA, TIPO, DV, INTELIGENCIA, INT_MOD, ID_FON, PAGINA) values
  (23,'Ancestral','% Ancestral','1,2,5','','d12',0,'','1','1');
insert into modelo_fator_dv (ID_MOD, FATOR) values (23, 2);
)"));
    Criaturas::TPassosCriatura passos(painel);
    TMontaCriatura m(painel, pagina, &passos);
    const struct {
        int criatura, classe, nivel;
        const char *dv, *modelo;
        int vagas;
        const char *talentos, *lista;
    } casos[] = {
        // 4 dice: 1 + 1, and the ogre's bonus feat.
        {10, 0, 0, "4", "", 3, "8,9", "8,9"},
        {10, 0, 0, "4", "Celestial", 3, "8,9", "8,9"},
        // The doubled dice count: 8 dice give 1 + 2.
        {10, 0, 0, "4", "Ancestral", 4, "8,9", "8,9"},
        // Six fighter levels gave two slots; the template takes the levels and doubles the
        // one racial die: 1 slot.
        {12, 7, 6, "1", "Ancestral", 1, "", ""},
        // The zombie ogre: its own feats go, the template's Toughness stays.
        {10, 0, 0, "4", "Zumbi", 1, "7", "7"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " on " + std::to_string(c.criatura));
        EstadoCriatura() = TEstadoCriatura();
        painel.nivel.clear();
        painel.nivelIndice = -1;
        criatura(c.criatura);
        if (c.classe) {
            classe(c.classe);
            painel.nivel = QString::number(c.nivel);
            painel.nivelIndice = c.nivel - 1;
        }
        m.MontaMON(args(c.dv, {"21", "8", "15", "6", "10", "7"}, c.modelo));
        const TEstadoCriatura &e = EstadoCriatura();
        EXPECT_EQ(e.vagasTalento, c.vagas);
        EXPECT_EQ(painel.vagasTalento, c.vagas);
        QStringList ids;
        for (const QStringList &t : e.talentos)
            if (!t.value(0).trimmed().isEmpty())
                ids << t.value(0).trimmed();
        EXPECT_EQ(ids.join(','), c.talentos);
        EXPECT_EQ(e.listaTalentos, c.lista);
    }
}

TEST_F(MontaCriaturaTest, TheCreatureRulesInABuild)
{
    banco->ExecDD(QStringLiteral(R"(
insert into talento (ID, TALENTO, BENEFICIOS) values (7,'Vitalidade','<BF>|<PV>3|'), (9,'Fortitude Maior','<BF>|<FORT>2|');
insert into monstro_tal (ID, ID_MON, ID_TAL, TIPO) values (1,10,7,'<A>');
insert into especiais (ID, ID_MON, AQ, NOME, TESTE, HAB_CD, QTD_DADO, DADO, XFOR) values (1,10,'A','Esmagar','FORT','CON','2','d6',1.5);
update modelo set BENEFICIOS = '<BF>|<VON>2|' where ID = 22;
)"));
    Criaturas::TPassosCriatura passos(painel);
    TMontaCriatura m(painel, pagina, &passos);
    criatura(10);
    EstadoCriatura().talentosEscolhidos = QVector<QStringList>(70, QStringList(4));
    EstadoCriatura().talentosEscolhidos[1] = {"9", "Fortitude Maior", "", ""};
    painel.modelo2Indice = 0;
    // 7 racial hit dice, Constitution +2: half the dice without its fraction.
    m.MontaMON(args("7", {"21", "8", "15", "6", "10", "7"}, "Alado"));
    const TEstadoCriatura &e = EstadoCriatura();
    // One bonus feat and 7 dice: 1 + 1 + 2 slots; the chosen feat fills the second.
    EXPECT_EQ(e.vagasTalento, 4);
    EXPECT_EQ(painel.vagasTalento, 4);
    EXPECT_EQ(e.listaTalentos, "7,9");
    ASSERT_EQ(e.especiais.size(), 1);
    EXPECT_EQ(e.especiais[0].value(3), "(Fortitude CD 15) Dano: 2d6+7");
    // Fortitude 5 + 2 from the feat; the template's Will stored twice counts once.
    EXPECT_TRUE(e.resumo.startsWith("<FRT>7</FRT><REF>2</REF><VON>4</VON>")) << e.resumo.toStdString();
    EXPECT_EQ(linha("Testes de Resistência:"), "Fort +9; Ref +1; Von +4");
}

namespace {

// Special abilities and spell-like rows as the creature rules would leave them.
class PassosPaginaCriatura : public IPassosCriatura {
public:
    QVector<QStringList> especiais, magicas;
    void HabilidadesMagicas(TEstadoCriatura &e) override { e.magicas = magicas; }
    void Especiais(TEstadoCriatura &e) override { e.especiais = especiais; }
};

}

// A special attack or quality with a benefit of its own counts where the benefit says (a
// desecrating aura on attacks, damage and saves; Charisma on the saves, also in place of
// Wisdom); one without a benefit changes nothing.
TEST_F(AtaquesCriaturaTest, ASpecialQualitysBenefitCountsOnAttacksDamageAndSaves)
{
    linhas("(1, 1, 10, NULL, 'Ataque:', 2, 4, '', '1', '1', 'd6', 1.0, '', '0')");
    PassosPaginaCriatura passos;
    TMontaCriatura m{painel, pagina, &passos};
    criatura(10);
    const struct {
        const char *beneficio;
        const char *ataque, *salvas;
    } casos[] = {
        // Base attack 3, Strength +5, Large -1; Fort +4 and Constitution +2, Ref +1 and
        // Dexterity -1, Will +1 and Wisdom -1; Charisma +2.
        {"", "+7 (Dano: 1d6+5)", "Fort +6; Ref +0; Von +0"},
        {"<BF>|<BTP>10|<AC>2|<DN>2|<TPA>ALL|<FORT>2|<REF>2|<VON>2|", "+9 (Dano: 1d6+7)", "Fort +8; Ref +2; Von +2"},
        {"<BF>|<FORT>BCAR|<REF>BCAR|<VON>BCAR|", "+7 (Dano: 1d6+5)", "Fort +8; Ref +2; Von +2"},
        {"<BF>|<VON>BCAR-BSAB|", "+7 (Dano: 1d6+5)", "Fort +6; Ref +0; Von +3"},
    };
    for (const auto &c : casos) {
        passos.especiais = {{"1", "Q", "Qualidade", "", QString::fromUtf8(c.beneficio)}};
        m.MontaMON(args("4", {"21", "8", "15", "6", "8", "14"}));
        EXPECT_EQ(linha("2 Garra:"), c.ataque) << c.beneficio;
        EXPECT_TRUE(linha("Testes de Resistência:").startsWith(QString::fromUtf8(c.salvas)))
            << c.beneficio << ": " << linha("Testes de Resistência:").toStdString();
    }
}

TEST_F(MontaCriaturaTest, ManoeuvresStandFastOnFourLegsOrAsADwarfAndTheLoadFollowsTheBody)
{
    banco->ExecDD(QStringLiteral(R"(
update tamanho set AGARRAR = 4, ATROPELAR = 4, CARGA = 2, QUADRUPEDES = 3 where ID = 6;
insert into carga (FORCA, DD35_LEVE, DD35_MEDIA, DD35_PESADA) values (21, 76.5, 153, 230);
)"));
    Uteis::LimpaCachesRegras();
    struct Caso {
        const char *bipede, *racial;
        const char *atropelado, *carga;
    } casos[] = {
        {"B", "", "+9", "Leve até 153,00Kg | Média até 306,00Kg | Pesada até 460,00Kg | Erguer até 920,00Kg | Empurrar até 2300,00Kg"},
        {"B", "Anão", "+13", "Leve até 153,00Kg"},
        {"Q", "", "+13", "Leve até 229,50Kg | Média até 459,00Kg | Pesada até 690,00Kg"},
        {"I", "", "+9", "(no line)"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.bipede) + " " + c.racial);
        criatura(10);
        EstadoCriatura().registro["BIPEDE"] = QString::fromUtf8(c.bipede);
        EstadoCriatura().registro["RACIAL"] = QString::fromUtf8(c.racial);
        monta.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}));
        // Base attack 3, Large 4, Strength +5.
        const QString a = QString::fromUtf8(c.atropelado);
        EXPECT_EQ(linha("Manobras Especiais:"), "Agarrar/Agarrado: +12, Imobilizado: +12, Atropelado: " + a + ", Encontrão: " + a +
                                                     ", Desarme: +12, Separar: +12");
        EXPECT_TRUE(linha("Carga:").startsWith(QString::fromUtf8(c.carga))) << linha("Carga:").toStdString();
    }
}

TEST_F(MontaCriaturaTest, SpecialAttacksSpellLikeAbilitiesAndSpells)
{
    banco->ExecDD(QStringLiteral(R"(
insert into magias (ID, MAGIA) values (1,'Luz'), (2,'Escuridão'), (3,'Invisibilidade'), (4,'Voo'), (5,'Sono'),
  (6,'Detectar Magia'), (7,'Mísseis Mágicos'), (8,'Ver o Invisível');
insert into classe (ID, CLASSE, DV, BBA, FORT, REFL, VONT) values (11,'Feiticeiro','d4',10,'0','0','12');
insert into magias_cla (ID, ID_MAG, ID_CLA, NIVEL) values (1,6,11,0), (2,7,11,1), (3,8,11,2);
)"));
    PassosPaginaCriatura passos;
    TMontaCriatura m{painel, pagina, &passos};
    criatura(10);
    // Kind "1": spell-like abilities by period word, then uses from 20 down.
    passos.magicas = {
        {"Raça", "1", "1/dia", "", "Carisma", "1", ""},
        {"Raça", "2", "3/dia", "5", "Carisma", "1", ""},
        {"MOD_20", "3", "Sempre Ativa", "", "Carisma", "1", ""},
        {"Raça", "4", "30/dia", "", "Carisma", "1", ""},
        {"Raça", "5", "2", "", "Carisma", "1", ""},
        {"", "1", "Sem Limite", "", "Carisma", "1", ""},
    };
    m.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}));
    // The page's lines after the one that starts with a label, blank lines left out.
    const auto apos = [this](const QString &rotulo, int n) {
        QStringList r;
        bool achou = false;
        for (const QString &l : QString(pagina.html).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).split('\n')) {
            const QString t = l.simplified();
            if (achou && !t.isEmpty() && r.size() < n)
                r << t;
            achou = achou || t.startsWith(rotulo);
        }
        return r;
    };
    EXPECT_EQ(apos("Habilidades Similares à Magias:", 5),
              (QStringList{"Invisibilidade (Sempre Ativa)(Org: MOD_20)", "Luz (Sem Limite)", "Escuridão (3/dia NC: 5)(Org: Raça)",
                           "Luz (1/dia)(Org: Raça)", "&nbsp;"}));
    EXPECT_FALSE(pagina.html.contains("Voo")) << "30/dia is past 20";
    EXPECT_FALSE(pagina.html.contains("Sono")) << "a bare number names no period";
    EXPECT_EQ(linha("Ataques Especiais:"), "-");
    EXPECT_EQ(linha("\nMagias:"), "(no line)");

    // Spells only: the spell-like heading stands empty; a cantrip, and an ability that
    // is none of the three casting ones adds nothing to the difficulty.
    passos.magicas = {
        {"", "6", "", "3", "Carisma", "2", "11"},
        {"", "7", "", "3", "Inteligência", "2", "11"},
        {"", "8", "", "3", "Força", "2", "11"},
    };
    passos.especiais = {{"1", "A", "Arma de Sopro", "(CD 15) 2d6", ""}, {"2", "A", "Agarrar Aprimorado", " ", ""},
                        {"3", "Q", "Faro", "", ""}};
    m.MontaMON(args("4", {"21", "8", "15", "6", "10", "14"}));
    EXPECT_EQ(apos("Habilidades Similares à Magias:", 2), (QStringList{"&nbsp;", "Magias:"}));
    EXPECT_EQ(linha("Truques de Nv 0:"), "Detectar Magia(Feiticeiro NC: 3 CD 12),");
    // Intelligence 6: -2.
    EXPECT_EQ(linha("Magias de Nv 1:"), "Mísseis Mágicos(Feiticeiro NC: 3 CD 9),");
    EXPECT_EQ(linha("Magias de Nv 2:"), "Ver o Invisível(Feiticeiro NC: 3 CD 12),");
    EXPECT_EQ(linha("Ataques Especiais:"), "Arma de Sopro (CD 15) 2d6, Agarrar Aprimorado");
    EXPECT_EQ(EstadoCriatura().ataquesEspeciais, "Arma de Sopro (CD 15) 2d6, Agarrar Aprimorado");
    EXPECT_EQ(linha("Qualidades Especiais:"), "Faro,");
}

TEST_F(MontaCriaturaTest, QualitiesTreasureAdvancementAndTheSummarysDefenceTags)
{
    criatura(10);
    TRegistroCriatura &r = EstadoCriatura().registro;
    r["MOEDAS"] = "Nenhum";
    r["BENS"] = "Dobro";
    r["ITENS"] = "Nenhum";
    r["TESOUROS"] = "Padrão";
    r["PROG1_DE"] = "5";
    r["PROG1_A"] = "8";
    r["TAMANHO"] = "Grande";
    r["PROG_CLAS"] = "1";
    r["RD"] = "5";
    r["RD_TIPO"] = "/mágica";
    r["RM"] = "14";
    monta.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}));
    EXPECT_EQ(linha("Tesouros:"), "Nenhuma Moeda, Dobro de Bens, Nenhum Item, Padrão");
    EXPECT_EQ(linha("Progressão:"), "5 a 8 Grande ou Conforme a classe de personagem");
    EXPECT_EQ(linha("Qualidades Especiais:"), "Redução de Dano 5/mágica, Resistência a Magia 14,");
    const QString &resumo = EstadoCriatura().resumo;
    EXPECT_TRUE(resumo.contains("</ATQ><PRC>]</PRC><RD>5/mágica</RD><RM>14</RM><TEN>")) << resumo.toStdString();

    // Nothing of these: no tags, "-" for the qualities, class advancement alone.
    r["RD"] = "";
    r["RD_TIPO"] = "";
    r["RM"] = "";
    r["PROG1_DE"] = "";
    for (const char *c : {"MOEDAS", "BENS", "ITENS"})
        r[c] = "";
    monta.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}));
    EXPECT_EQ(linha("Qualidades Especiais:"), "-");
    EXPECT_EQ(linha("Progressão:"), "Conforme a classe de personagem");
    EXPECT_EQ(linha("Tesouros:"), "Padrão");
    for (const char *tag : {"<RD>", "<RM>", "<RCA>"})
        EXPECT_FALSE(EstadoCriatura().resumo.contains(tag)) << tag;
    EXPECT_EQ(linha("Fonte:").left(14), "Criatura: Ogro");
}

TEST_F(MontaCriaturaTest, DescriptionBlocksShowOtherUsersTextsAsText)
{
    banco->ExecDD(QStringLiteral(R"(
insert into tipo (ID, NOME, BUSCA, DESCRICAO) values (40,'Tanarri','Tanarri','Demônios do Abismo.'),
  (41,'Mal','mal','Alinhado ao mal.');
insert into talento (ID, TALENTO, DESCRICAO) values (3,'Vitalidade','+3 PV.----Notas do mestre'),
  (4,'Fúria','Entra em fúria.----Bárbaro----
Fúria do bárbaro.----Outro----');
insert into classe_niv_tal (ID, ID_CLA, NIVEL, ID_TAL) values (1,5,1,4), (2,5,2,4);
)"));

    criatura(10);
    TRegistroCriatura &r = EstadoCriatura().registro;
    r["MONSTRO"] = "<script>alert(1)</script>";
    r["SUBTIPO"] = "TANAR'RI, Mal";
    r["DESCRICAO"] = "Combate (<b>Ogro</b>): bate forte.\r\n\r\nMagia: <i>nenhuma</i>";
    EstadoCriatura().registroTipo["DESCRICAO"] = "Traços: grandes.";
    classe(5);
    painel.nivel = "1";
    painel.nivelIndice = 0;
    PassosPaginaCriatura passos;
    passos.especiais = {{"1", "A", "<b>Sopro</b>", "<script>x()</script>", ""}};
    struct PassosComTalento : PassosPaginaCriatura {
        void Talentos(TEstadoCriatura &e, int &) override { e.talentos = {{"3", "Vitalidade", "", "SIM"}}; }
    } comTalento;
    comTalento.especiais = passos.especiais;
    TMontaCriatura m{painel, pagina, &comTalento};
    m.MontaMON(args("4", {"21", "8", "15", "6", "10", "7"}));
    const QString &html = pagina.html;
    EXPECT_FALSE(html.contains("<script>")) << "data reaches the page only escaped";
    EXPECT_FALSE(html.contains("<b>Sopro") || html.contains("<b>Ogro")) << "a shared creature's markup is shown as text";
    EXPECT_TRUE(html.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
    EXPECT_EQ(linha("Ataques Especiais:"), "&lt;b&gt;Sopro&lt;/b&gt; &lt;script&gt;x()&lt;/script&gt;");
    // The head of a description line up to the mark is the bold label.
    EXPECT_TRUE(html.contains(QStringLiteral("Combate (&lt;b&gt;Ogro&lt;/b&gt;):</span></b><span")))
        << html.mid(html.indexOf("Combate"), 200).toStdString();
    EXPECT_EQ(linha("Combate (&lt;b&gt;Ogro&lt;/b&gt;): "), "bate forte.");
    EXPECT_EQ(linha("Magia: "), "&lt;i&gt;nenhuma&lt;/i&gt;");
    // A feat's description stops at its first "----"; a class feature's is its class's part.
    EXPECT_TRUE(html.contains(QRegularExpression(QStringLiteral("Vitalidade</span></b><span\\s+style=[^>]*> \\+3 PV\\.<"))));
    EXPECT_FALSE(html.contains("Notas do mestre"));
    EXPECT_EQ(linha("Fúria:"), "Fúria do bárbaro.");
    EXPECT_EQ(linha("Traços: "), "grandes.");
    // Subtypes are looked up without accents, in lower case, tanar'ri as "Tanarri".
    EXPECT_EQ(linha("Tanarri:"), "Demônios do Abismo.");
    EXPECT_EQ(linha("Mal:"), "Alinhado ao mal.");
}

TEST_F(MontaCriaturaTest, SkillsWithSynergyPenaltyAndThePointsSpentAndAvailable)
{
    banco->ExecDD(QStringLiteral(R"(
insert into sinergias (ID, ID_PRC_GRAD, ID_PRC_SIN) values (1, 43, 28);
insert into classe (ID, CLASSE, DV, BBA, FORT, REFL, VONT, PRC_NIV) values (1,'Humano Comum','d8',15,'0','0','0',2);
insert into classe_prc (ID, ID_CLA, ID_PRC, DE_CLASSE) values (1, 1, 43, 1);
update tipo set PRC = 2 where ID = 1;
)"));
    const auto tabela = [this](int graduacaoEscalar) {
        painel.pericias = QVector<QStringList>(60, QStringList(10));
        painel.pericias[28] = QStringList{"28", "Escalar", "", graduacaoEscalar ? QString::number(graduacaoEscalar) : "", "FORCA",
                                          "", "", "", "0", ""};
        painel.pericias[43] = QStringList{"43", "Usar Cordas", "", "5", "DESTREZA", "", "", "", "0", ""};
        painel.pericias[50] = QStringList{"50", "Abrir Fechadura", "", "", "DESTREZA", "", "", "", "1", ""};
    };
    // An ogre in chain mail (penalty 5): Climb has no ranks but gets the rope synergy.
    criatura(10);
    tabela(4);
    TArgumentosCriatura a = args("4", {"21", "8", "15", "6", "10", "7"});
    a.armadura = QStringLiteral("Cota de Malha");
    monta.MontaMON(a);
    // Climb: 4 ranks + Str 5 + synergy 2 = 11 in the summary, 6 on the page.
    EXPECT_EQ(linha("Perícias:"), "Escalar +6, Usar Cordas +4");
    EXPECT_TRUE(EstadoCriatura().resumo.contains("<PRC>]28:11]43:4]</PRC>")) << EstadoCriatura().resumo.toStdString();
    // 9 ranks spent of (2 - 2) × 4 racial dice, at least 4.
    EXPECT_EQ(painel.pontosPericia, "(9/4)");
    tabela(0);
    monta.MontaMON(a);
    EXPECT_EQ(linha("Perícias:"), "Escalar +2, Usar Cordas +4") << "synergy on an unranked listed skill";

    // Intelligence "-": no points at all.
    monta.MontaMON(args("4", {"21", "8", "15", "-", "10", "7"}));
    EXPECT_EQ(painel.pontosPericia, "(0/0)");

    // Class levels only: class 1 gives (2 + 0 + 4) × 4 at first level and 2 + 0 + 1 after;
    // a skill outside the class costs twice its ranks.
    criatura(13);
    classe(1);
    painel.nivel = "3";
    painel.nivelIndice = 2;
    EstadoCriatura().registro["QTD_DV"] = "0";
    tabela(2);
    monta.MontaMON(args("0", {"10", "10", "10", "10", "10", "10"}));
    EXPECT_EQ(painel.pontosPericia, "(9/30)") << linha("Dados de Vida:").toStdString();
}

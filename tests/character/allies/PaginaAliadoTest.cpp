// The ally's stat block page: heading, hit points and the hit-point field, defences,
// manoeuvres, attack lines, the attack table and the summaries' tags, on a scratch rules
// database.
#include "AliadosFixture.h"

#include "Campanha.h"
#include "RecursosAliado.h"
#include "Tags.h"

#include <QRegularExpression>

namespace {

const char *kLinhasPaginaAliado = R"(
update tamanho set AC_CA = -1, AGARRAR = 4, ATROPELAR = 4 where ATUAL = 'Grande';
insert into tamanho (ID, ANTERIOR, ATUAL, FORCA, DESTREZA, CONSTITUICAO, AC_CA, AGARRAR, ATROPELAR, ESPACO, ALCANCE) values
  (5,'Pequeno','Médio',4,-2,2,0,0,0,1.5,1.5), (3,'Diminuto','Miúdo',2,-2,0,2,-8,-8,0.75,0);
insert into talento (ID, TALENTO, BENEFICIOS) values (648,'Ataques Múltiplos Aprimorado',''), (207,'Acuidade com Arma',''),
  (90,'Foco em Arma','<BF>|<AAC>1|');
insert into monstro (ID, MONSTRO, TIPO, SUBTIPO, TAMANHO, DV, QTD_DV, ESPACO, ALCANCE, DESL_TERRA, FORTITUDE, REFLEXOS,
                     VONTADE, ND, ID_FON, PAGINA, BIPEDE)
  values (30,'Humano Guarda','Humanoide','Humano','Médio','d8',0,1.5,1.5,'9',0,12,0,1,'1','1','B'),
         (31,'Cão <script>x</script>','Animal','','Médio','d8',2,1.5,1.5,'12',12,12,0,1,'1','1','Q');
insert into modelo (ID, MODELO, MONSTRO, TIPO_APLICA, TIPO, SUBTIPO, DV, FORCA, FOR_MOD, DESTREZA, DES_MOD, CONSTITUICAO,
                    CON_MOD, INTELIGENCIA, INT_MOD, ND, DESL_TERRA, DESL_VOO, TIPO_VOO, FORTITUDE, REFLEXOS, VONTADE,
                    BENEFICIOS, ID_FON, PAGINA, TAMANHO)
  values (46,'Arcano','% Arcano','1,2,3,5,6,7','','','',0,'',0,'',0,'',0,'',0,'','','',0,0,0,'','1','5','');
insert into item (ID, ITEM, TAMANHO, BASE, CATEGORIA, SIMILAR, QTDD, DANO, DECISIVO, MARGEM, BONUS, BENEFICIOS) values
  (1,'Mordida','Natural','CC','','','1','d6',2,NULL,NULL,''),
  (2,'Espada Longa','Médio','CC','Uma Mão','Espada Longa','1','d8',2,'19-20',NULL,''),
  (3,'Montante','Médio','CC','Duas Mãos','Montante','2','d6',2,'19-20',NULL,''),
  (4,'Adaga','Médio','CC','Leve','Adaga','1','d4',2,'19-20',NULL,''),
  (5,'Garra','Natural','CC','','','1','d4',2,NULL,NULL,''),
  (6,'Arco Curto','Médio','AA','Arco','Arco Curto','1','d6',3,NULL,NULL,'');
)";

class FormPaginaAliado : public FormAliadoModelo {
public:
    QString registroPV, pvMostrado, html;
    bool ocupadoAoMostrar = false;
    QStringList imagens;
    QString RegistroPV() override { return registroPV; }
    void MostraPV(const QString &t) override
    {
        pvMostrado = t;
        ocupadoAoMostrar = Sessao().vPVOcupado;
    }
    void MostraPagina(const QString &h, const QStringList &i) override
    {
        html = h;
        imagens = i;
    }
};

class PaginaAliadoTest : public AliadosBase {
protected:
    FormPaginaAliado fp;
    TEtapasAliado etapas;
    QString imagem;
    std::unique_ptr<TMontaAliado> monta;

    void SetUp() override
    {
        AliadosBase::SetUp();
        banco->ExecDD(QString::fromUtf8(kLinhasPaginaAliado));
        Uteis::LimpaCachesRegras();
        Campanha().vCenario = QStringLiteral("Comum");
        etapas.imagemCatalogo = [this](const QString &) { return imagem; };
        monta = std::make_unique<TMontaAliado>(fp, &mestre, &ativos, &etapas);
        fp.nome.clear();
    }
    void TearDown() override
    {
        Campanha().vCenario = QStringLiteral("Comum");
        Sessao().vPVOcupado = false;
        AliadosBase::TearDown();
    }
    void atq(int id, int ord, int idMon, int idArm, const QString &base, const QString &usaBba, const QString &extra = QString())
    {
        banco->ExecDD(QStringLiteral("insert into monstro_atq (ID, ORD, ID_MON, ID_MOD, TIPO, QTD, ID_ARM, BONUS, BASE, QTD_DADO, "
                                     "DADO, XFOR, MAGICO, USA_BBA) values (%1, %2, %3, NULL, 'Ataque:', 1, %4, '', '%5', '', "
                                     "'', 1, '', '%6')")
                          .arg(id)
                          .arg(ord)
                          .arg(idMon)
                          .arg(idArm)
                          .arg(base, usaBba));
        if (!extra.isEmpty())
            banco->ExecDD(QStringLiteral("update monstro_atq set %1 where ID = %2").arg(extra).arg(id));
    }
    void monte(int idCriatura, const QString &tipo, const QString &fonte, const QString &dv, const QStringList &atr,
               const QString &modelo = QString(), int idClasse = 0)
    {
        escolhe(*monta, idCriatura, tipo, fonte, idClasse);
        monta->MontaMON(argumentos(dv, modelo, atr));
    }
    // The text of a page line by its label.
    QString campo(const QString &rotulo) const
    {
        const QString h = EstadoAliado().pagina;
        const qsizetype i = h.indexOf(rotulo);
        if (i < 0)
            return QStringLiteral("<ausente>");
        QString resto = h.mid(i + rotulo.size());
        resto.remove(QRegularExpression(QStringLiteral("^(\\s*</[^>]+>)*\\s*(<[^/][^>]*>\\s*)*")));
        return resto.left(resto.indexOf(QLatin1Char('<'))).trimmed();
    }
    QString tag(const QString &texto, const char *t) const { return Uteis::GetTag(texto, QLatin1String(t)); }
};

const QStringList kOgroPagina{"16", "8", "15", "6", "6", "7"};

TEST_F(PaginaAliadoTest, AFamiliarTakesHalfItsMastersHitPointsRoundedDown)
{
    struct Caso {
        const char *fonte;
        int mestre;
        int pv;
    };
    // The cat as a fifth-level master's familiar: 5 dice of a magical beast give 27 points of its own.
    for (const Caso &c : {Caso{"Familiar", 25, 12}, Caso{"Familiar", 27, 13}, Caso{"Familiar", 20, 10},
                          Caso{"Familiar Aprimorado", 25, 27}, Caso{"Familiar Aprimorado", 80, 40}}) {
        SCOPED_TRACE(std::string(c.fonte) + " " + std::to_string(c.mestre));
        mestre.m.pvMaximo = c.mestre;
        monte(12, QStringLiteral("Familiar"), QLatin1String(c.fonte), QStringLiteral("1"), {"3", "15", "10", "2", "12", "7"});
        EXPECT_EQ(EstadoAliado().pvMaximo, c.pv);
        EXPECT_EQ(tag(EstadoAliado().resumo, "PV"), QString::number(c.pv));
        EXPECT_EQ(tag(EstadoAliado().resumoImpressao, "PV"), QString::number(c.pv));
        EXPECT_TRUE(campo(QStringLiteral("Dados de Vida:")).endsWith(QStringLiteral("(%1 PV)").arg(c.pv)))
            << campo(QStringLiteral("Dados de Vida:")).toStdString();
    }
    // Any other kind keeps its own.
    mestre.m.pvMaximo = 25;
    monte(12, QStringLiteral("Animal"), QStringLiteral("Animal"), QStringLiteral("1"), {"3", "15", "10", "2", "12", "7"});
    EXPECT_EQ(EstadoAliado().pvMaximo, 4);
}

TEST_F(PaginaAliadoTest, TheHitPointFieldKeepsTheRecordsCurrentPoints)
{
    struct Caso {
        const char *registro;
        const char *campo;
    };
    // The ogre: 4 dice of d8 (4+5+4+5) and Constitution +2 each: 26.
    for (const Caso &c : {Caso{"7/22", "7/22"}, Caso{"7", "7/26"}, Caso{"", "26/26"}, Caso{" 30 ", "30/26"}}) {
        SCOPED_TRACE(c.registro);
        fp.registroPV = QLatin1String(c.registro);
        fp.pvMostrado.clear();
        monte(10, QStringLiteral("Controle"), QString(), QStringLiteral("4"), kOgroPagina);
        EXPECT_EQ(fp.pvMostrado, QLatin1String(c.campo));
        EXPECT_TRUE(fp.ocupadoAoMostrar);
        EXPECT_FALSE(Sessao().vPVOcupado);
        EXPECT_EQ(tag(EstadoAliado().resumo, "PVA"), QLatin1String(c.campo));
        EXPECT_EQ(EstadoAliado().pvMaximo, 26);
    }
}

TEST_F(PaginaAliadoTest, HitDiceOfClassLevelsAndTheTemplatesFullDice)
{
    // Two levels of a d8 class, no racial dice, Constitution +1.
    monte(30, QStringLiteral("Controle"), QString(), QStringLiteral("2"), {"10", "10", "12", "10", "10", "10"}, QString(), 18);
    EXPECT_EQ(campo(QStringLiteral("Dados de Vida:")), QStringLiteral("2d8+2 (14 PV)"));
    EXPECT_EQ(tag(EstadoAliado().resumo, "DV"), QStringLiteral("0d8"));
    EXPECT_EQ(tag(EstadoAliado().resumoImpressao, "DV"), QStringLiteral("0"));

    // Template 46 gives every racial die in full: 4 x 8 + 4 x 2.
    monte(10, QStringLiteral("Controle"), QString(), QStringLiteral("4"), kOgroPagina, QStringLiteral("Arcano"));
    EXPECT_EQ(campo(QStringLiteral("Dados de Vida:")), QStringLiteral("4d8+8 (40 PV)"));
}

TEST_F(PaginaAliadoTest, TheHeadingWithAndWithoutANameSubtypesAndTheCurse)
{
    struct Caso {
        const char *cenario, *tipo, *fonte, *nome;
        int criatura;
        const char *titulo, *centro;
    };
    for (const Caso &c : {
             Caso{"Ravenloft", "Companheiro", "Companheiro Animal", "Rex", 11, "Rex", "Lobo, Animal (Médio - Amaldiçoado)"},
             Caso{"Ravenloft", "Invocação", "Convocar Criaturas", "", 11, "Lobo", "Animal (Médio)"},
             Caso{"Ravenloft", "Montaria", "Montaria Especial", "", 15, "Cavalo Pesado", "Animal (Grande - Amaldiçoado)"},
             Caso{"Comum", "Companheiro", "Companheiro Animal", "", 11, "Lobo", "Animal (Médio)"},
             Caso{"Comum", "Controle", "", "Bob", 30, "Bob", "Humano Guarda, Humanoide (Médio - Humano)"},
             Caso{"Ravenloft", "Familiar", "Familiar", "", 30, "Humano Guarda", "Humanoide (Médio - Humano - Amaldiçoado)"},
         }) {
        SCOPED_TRACE(std::string(c.cenario) + " " + c.tipo);
        Campanha().vCenario = QLatin1String(c.cenario);
        fp.nome = QString::fromUtf8(c.nome);
        monte(c.criatura, QString::fromUtf8(c.tipo), QString::fromUtf8(c.fonte), QStringLiteral("2"),
              {"13", "15", "15", "2", "12", "6"});
        const QString &h = EstadoAliado().pagina;
        EXPECT_TRUE(h.contains(QString::fromUtf8(c.titulo))) << h.toStdString();
        EXPECT_TRUE(h.contains(QString::fromUtf8(c.centro))) << h.toStdString();
        EXPECT_FALSE(h.contains(QStringLiteral("Sexo")));
        const QString impressao = EstadoAliado().resumoImpressao;
        EXPECT_TRUE(impressao.startsWith(QStringLiteral("<ID>%1</ID>").arg(c.criatura))) << impressao.toStdString();
        EXPECT_EQ(impressao.contains(QStringLiteral("<NOME>")), *c.nome != 0);
        EXPECT_EQ(fp.html, h);
    }
}

TEST_F(PaginaAliadoTest, OnlyAWebPictureIsShownAndEveryTextIsEscaped)
{
    imagem = QStringLiteral("https://exemplo.org/cao.png");
    monte(31, QStringLiteral("Animal"), QStringLiteral("Animal"), QStringLiteral("2"), {"13", "15", "15", "2", "12", "6"});
    EXPECT_EQ(fp.imagens, QStringList{imagem});
    EXPECT_TRUE(fp.html.contains(imagem));
    EXPECT_FALSE(fp.html.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(fp.html.contains(QStringLiteral("&lt;script&gt;")));

    imagem = QStringLiteral("file:///etc/passwd");
    monte(31, QStringLiteral("Animal"), QStringLiteral("Animal"), QStringLiteral("2"), {"13", "15", "15", "2", "12", "6"});
    EXPECT_TRUE(fp.imagens.isEmpty());
    EXPECT_FALSE(fp.html.contains(QStringLiteral("passwd")));
}

TEST_F(PaginaAliadoTest, ArmourClassSavesAbilitiesAndTheManoeuvres)
{
    // The 4-dice ogre: Will 1 and Wisdom -2.
    monte(10, QStringLiteral("Controle"), QString(), QStringLiteral("4"), kOgroPagina);
    EXPECT_EQ(campo(QStringLiteral("Testes de Resistência:")), QStringLiteral("Fort +6, Ref +0, Von +-1"));
    EXPECT_EQ(tag(EstadoAliado().resumo, "VON"), QStringLiteral("-1"));
    EXPECT_EQ(tag(EstadoAliado().resumoImpressao, "VON"), QStringLiteral("-1"));
    const QString ca = campo(QStringLiteral("CA:"));
    EXPECT_EQ(ca, QStringLiteral("13 (+5 Natural, -1 Tamanho, -1 Des), Toque 8, Surpresa 13"));
    EXPECT_EQ(tag(EstadoAliado().resumo, "CA"), QStringLiteral("13 T:8 S:13"));
    EXPECT_EQ(campo(QStringLiteral("Habilidades:")), QStringLiteral("For 16, Des 8, Con 15, Int 6, Sab 6, Car 7"));
    EXPECT_EQ(tag(EstadoAliado().resumo, "FOR"), QStringLiteral("16"));
    EXPECT_EQ(tag(EstadoAliado().resumo, "TAM"), QStringLiteral("Grande"));

    // Template 46: armour class and touch 4 higher, flat-footed not.
    monte(10, QStringLiteral("Controle"), QString(), QStringLiteral("4"), kOgroPagina, QStringLiteral("Arcano"));
    EXPECT_EQ(campo(QStringLiteral("CA:")),
              QStringLiteral("17 (+5 Natural, -1 Tamanho, -1 Des, +4 Escudo Arcano), Toque 12, Surpresa 13"));

    monte(10, QStringLiteral("Controle"), QString(), QStringLiteral("7"), kOgroPagina);
    EXPECT_EQ(campo(QStringLiteral("Ataque Base:")), QStringLiteral("5"));
    EXPECT_EQ(campo(QStringLiteral("Manobras Especiais:")),
              QStringLiteral("Agarrar/Agarrado: +12, Atropelado: +4, Desarme: +4, Encontrão: +7, Imobilizado: +4, Separar: +4"));

    // A four-legged dog stands fast: +4 to be overrun, bull rushed and pinned.
    monte(31, QStringLiteral("Animal"), QStringLiteral("Animal"), QStringLiteral("2"), {"13", "15", "15", "2", "12", "6"});
    EXPECT_EQ(campo(QStringLiteral("Manobras Especiais:")),
              QStringLiteral("Agarrar/Agarrado: +2, Atropelado: +4, Desarme: +0, Encontrão: +5, Imobilizado: +4, Separar: +0"));
}

}

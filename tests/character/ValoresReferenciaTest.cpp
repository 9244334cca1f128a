// The three characters computed by hand from the open rules, loaded from their sheets and
// run through the whole recalculation (base values, steps 1 to 10) on the built rules
// database: hit points, armour class, initiative, base attack, grapple, saves, skills and
// casting are exactly the hand-computed figures, with their switchable racial and dodge
// benefits off and on; and a level-20 barbarian's rage.
#include "PersonagemReferencia.h"

#include "Beneficio.h"
#include "CalculoAtivos.h"
#include "CalculoBase.h"
#include "RecalculoReferencia.h"
#include "LeituraRegras.h"
#include "Manobras.h"
#include "ResumoCombate.h"
#include "TabelasRegras.h"
#include "Talentos.h"

using referencia::ReferenciaSemFontes;

namespace {

struct FormulariosValores : IFormAcoes, IImagensFicha {
    void SetaAcao(const QString &, const QString &, const QString &) override {}
    void SetImagem(ImagemDano, int, int) override {}
};

struct EsperadoValores {
    const char *nome;
    int pvMax;
    const char *dadosVida;
    const char *ca, *toque, *surpresa;
    const char *iniciativa;
    int bba;
    const char *agarrar;
    const char *encontrao; // nullptr: not checked
    const char *fort, *ref, *von;
    const char *pericias;  // "Name +n" entries that must be in the skills line
    const char *dia1;      // [Magias] Dia_1
    const char *testeConjurador;
    const char *expulsar;
    const char *elemento;  // the element row, cells joined by "|"
    const char *contagens; // fighter/metamagic/item-creation feats, as prerequisites count them
    // With the switchable benefits on (the racial saves, the wizard's dodge).
    const char *ativos;    // the feat ids switched on
    const char *caOn, *toqueOn, *surpresaOn;
    const char *fortOn, *refOn, *vonOn;
};

const EsperadoValores kCasosValores[] = {
    {"humano-guerreiro-1", 15, "1d10+2", "18", "+12", "+16", "6", 1, "4", nullptr, "+4", "+2", "+1",
     "Escalar +3, Intimidação +3, Saltar +3", "", "0", "", "", "2/0/0", "", "18", "+12", "+16", "+4", "+2", "+1"},
    {"anao-clerigo-5", 38, "5d8+10", "16", "+10", "+16", "0", 3, "5", "6", "+8", "+1", "+9",
     "Concentração +10, Cura +11", "Clérigo|5|4|3|2| | | | | | |", "5", "1d20+0 Dano: 2d6+5", "1|0|Ordem|DOM_18",
     "0/0/0", "2801", "16", "+10", "+16", "+10", "+3", "+11"},
    {"elfo-mago-10", 40, "10d4+10", "13", "+13", "+10", "3", 5, "4", nullptr, "+4", "+8", "+8",
     "Identificar Magia +19, Conhecimento (Arcano) +17, Concentração +14, Ouvir +3, Observar +3, Procurar +6",
     "Mago|4|5|5|4|4|2| | | | |", "12", "", "0|1|Evocação|TAL_308", "1/2/1", "2807,184", "14", "+14", "+10", "+6", "+10",
     "+10"},
};

void PrintTo(const EsperadoValores &e, std::ostream *os)
{
    *os << e.nome;
}

// A loaded reference character through the base values and the recalculation.
class RecalculoReferencia : public ReferenciaSemFontes {
protected:
    FormulariosValores forms;
    EdicoesNiveis edicoes;
    CalculoAtivos::FuncaoPasso passo9, passo10;
    QString ativos; // the Ativos rows the server answers

    void SetUp() override
    {
        ReferenciaSemFontes::SetUp();
        if (IsSkipped())
            return;
        passo9 = CalculoAtivos::GanchoPasso9();
        passo10 = CalculoAtivos::GanchoPasso10();
        Manobras::Instala();
        ResumoCombate::Instala();
        Talentos::GanchoGravaFicha() = [] { return true; };
    }
    void TearDown() override
    {
        CalculoAtivos::GanchoPasso9() = passo9;
        CalculoAtivos::GanchoPasso10() = passo10;
        Talentos::GanchoGravaFicha() = [] { return Uteis::GravaFicha(Sessao().vID_PER); };
        ReferenciaSemFontes::TearDown();
    }

    // The campaign rows: the worn armour and shield, the stored hit points, the effects on.
    QString servidor(const QString &tabela, const QString &condicao) const
    {
        static const struct {
            const char *dono, *item, *idItem, *classificacao;
        } itens[] = {
            {"0108", "Camisão de Cota de Malha", "119", "Armadura Leve"},
            {"0108", "Escudo Pesado de Madeira", "131", "Escudo"},
            {"0109", "Brunea", "121", "Armadura Média"},
            {"0109", "Escudo Pesado de Madeira", "131", "Escudo"},
        };
        if (tabela == "itens")
            for (const auto &i : itens)
                if (condicao == QStringLiteral("ID_PER = %1 and ITEM = '%2'").arg(i.dono, QString::fromUtf8(i.item)))
                    return QStringLiteral("<Reg_0001><ID>7%1</ID><ID_ITEM>%1</ID_ITEM><QUEBRAR></QUEBRAR><PV></PV>"
                                          "<CUSTOM></CUSTOM><CLASSIFICACAO>%2</CLASSIFICACAO></Reg_0001>")
                        .arg(i.idItem, QString::fromUtf8(i.classificacao));
        if (tabela == "personagem")
            return QStringLiteral("<Reg_0001><PV>1</PV></Reg_0001>");
        if (tabela == "Ativos")
            return ativos;
        return QString();
    }

    void prepara()
    {
        CalculaBaseReferencia([this](const QString &t, const QString &c) { return servidor(t, c); }, edicoes, &forms, &forms);
    }

    void recalcula() { RecalculaReferencia([this](const QString &t, const QString &c) { return servidor(t, c); }, edicoes); }

    // Switches on the listed feats' benefits as the actions form does: an Ativos row of
    // the character with the feat's own string.
    void liga(const QString &ids)
    {
        ativos.clear();
        int n = 0;
        for (const QString &id : ids.split(',', Qt::SkipEmptyParts)) {
            const QString b = Regras::Nome(QStringLiteral("talento"), QStringLiteral("BENEFICIOS"), id);
            ASSERT_FALSE(b.isEmpty()) << "feat " << id.toStdString();
            ativos += QStringLiteral("<Reg_%1><ORG>TAL_%2</ORG><BENEFICIOS>%3</BENEFICIOS></Reg_%1>")
                          .arg(++n, 4, 10, QLatin1Char('0'))
                          .arg(id, b);
        }
    }

    static QString imp(const char *chave)
    {
        return Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Imprimir", QString::fromUtf8(chave));
    }

    // "Escalar +3, Intimidação +3, " -> {"Escalar" -> "+3", ...}
    static QMap<QString, QString> pericias(const QString &linha)
    {
        QMap<QString, QString> m;
        for (const QString &p : linha.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            const qsizetype i = p.trimmed().lastIndexOf(' ');
            if (i > 0)
                m.insert(p.trimmed().left(i), p.trimmed().mid(i + 1));
        }
        return m;
    }
};

class ValoresReferencia : public RecalculoReferencia, public ::testing::WithParamInterface<EsperadoValores> {};

std::string u8Valores(const QString &t)
{
    return t.toStdString();
}

}

TEST_P(ValoresReferencia, TheWholeRecalculationGivesTheHandComputedValues)
{
    const EsperadoValores &c = GetParam();
    Uteis::LimpaCachesRegras();
    Regras::LimpaNomes();
    ASSERT_TRUE(carrega(c.nome)) << u8Valores(resultado.erro);
    Talentos::SetaTalentos();
    Talentos::MontaTalentos();
    prepara();
    recalcula();

    EXPECT_EQ(EstadoBeneficios().pv.PV_MAX, c.pvMax);
    EXPECT_EQ(u8Valores(imp("DadosdeVida")), u8Valores(QStringLiteral("%1 (%2 PV)").arg(QString::fromUtf8(c.dadosVida)).arg(c.pvMax)));
    EXPECT_EQ(u8Valores(imp("CA")), c.ca);
    EXPECT_EQ(u8Valores(imp("TOQUE")), c.toque);
    EXPECT_EQ(u8Valores(imp("SURPRESA")), c.surpresa);
    EXPECT_EQ(u8Valores(imp("Iniciativa")), c.iniciativa);
    EXPECT_EQ(int(PersonagemRegras().bba), c.bba);
    EXPECT_EQ(u8Valores(imp("Agarrar")), c.agarrar);
    if (c.encontrao) {
        EXPECT_EQ(u8Valores(imp("Encontrão")), c.encontrao);
    }
    EXPECT_EQ(u8Valores(imp("Fort")), c.fort);
    EXPECT_EQ(u8Valores(imp("Ref")), c.ref);
    EXPECT_EQ(u8Valores(imp("Von")), c.von);

    const QMap<QString, QString> tem = pericias(imp("Perícias"));
    for (const auto &[nome, valor] : pericias(QString::fromUtf8(c.pericias)).asKeyValueRange())
        EXPECT_EQ(u8Valores(tem.value(nome, "(none)")), u8Valores(valor)) << u8Valores(nome) << " in " << u8Valores(imp("Perícias"));

    EXPECT_EQ(u8Valores(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Magias", "Dia_1")), c.dia1);
    EXPECT_EQ(u8Valores(imp("TestConj")), c.testeConjurador);
    EXPECT_EQ(u8Valores(imp("Expulsar")), c.expulsar);
    QStringList elementos;
    for (const QStringList &l : EstadoPersonagem().modificadoresElemento)
        elementos << QStringList(l.mid(0, ColElemento::Origem + 1)).join('|');
    if (*c.elemento) {
        EXPECT_TRUE(elementos.contains(QString::fromUtf8(c.elemento))) << u8Valores(elementos.join(" ; "));
    }
    const TEstadoPersonagem &e = EstadoPersonagem();
    EXPECT_EQ(u8Valores(QStringLiteral("%1/%2/%3").arg(e.talentosGuerreiro).arg(e.talentosMetamagicos).arg(e.talentosCriacao)),
              c.contagens);
    EXPECT_EQ(u8Valores(Uteis::ErrorBuffer()), "");

    if (!*c.ativos)
        return;
    liga(QString::fromUtf8(c.ativos));
    recalcula();
    EXPECT_EQ(u8Valores(imp("CA")), c.caOn);
    EXPECT_EQ(u8Valores(imp("TOQUE")), c.toqueOn);
    EXPECT_EQ(u8Valores(imp("SURPRESA")), c.surpresaOn);
    EXPECT_EQ(u8Valores(imp("Fort")), c.fortOn);
    EXPECT_EQ(u8Valores(imp("Ref")), c.refOn);
    EXPECT_EQ(u8Valores(imp("Von")), c.vonOn);

    // Switched off again as the actions form ends an effect (its string taken back),
    // everything is back where it was.
    for (const QString &id : QString::fromUtf8(c.ativos).split(','))
        Uteis::Beneficio_(Regras::Nome(QStringLiteral("talento"), QStringLiteral("BENEFICIOS"), id), QStringLiteral("P"),
                          QStringLiteral("BC-"), QStringLiteral("TAL_") + id, 0);
    liga(QString());
    recalcula();
    EXPECT_EQ(u8Valores(imp("CA")), c.ca);
    EXPECT_EQ(u8Valores(imp("Fort")), c.fort);
    EXPECT_EQ(u8Valores(imp("Von")), c.von);
}

INSTANTIATE_TEST_SUITE_P(Personagens, ValoresReferencia, ::testing::ValuesIn(kCasosValores), [](const auto &info) {
    std::string n = info.param.nome;
    std::replace(n.begin(), n.end(), '-', '_');
    return n;
});

// Rage is changed by Greater Rage (11th level) and Mighty Rage (20th): the later one is
// what the barbarian's rage gives, +8 Strength and Constitution and +4 on Will.
TEST_F(RecalculoReferencia, ABarbarianAt20RagesWithMightyRage)
{
    Uteis::LimpaCachesRegras();
    Regras::LimpaNomes();
    ASSERT_TRUE(carrega("barbaro-20")) << u8Valores(resultado.erro);
    Talentos::SetaTalentos();
    Talentos::MontaTalentos();
    prepara();
    QStringList furias;
    for (const QStringList &r : Uteis::ActivatableBenefits())
        if (r.value(7) == QLatin1String("TAL_428"))
            furias << r.value(2);
    ASSERT_FALSE(furias.isEmpty());
    for (const QString &f : furias)
        EXPECT_EQ(u8Valores(f), u8Valores(Regras::Nome(QStringLiteral("talento"), QStringLiteral("BENEFICIOS"), QStringLiteral("436"))));

    // Switched on, the rage row as the actions form would store it.
    ativos = QStringLiteral("<Reg_0001><ORG>TAL_428</ORG><BENEFICIOS>") + furias.first() +
             QStringLiteral("</BENEFICIOS></Reg_0001>");
    recalcula();
    EXPECT_EQ(u8Valores(imp("For")), "24");
    EXPECT_EQ(u8Valores(imp("Con")), "22");
}

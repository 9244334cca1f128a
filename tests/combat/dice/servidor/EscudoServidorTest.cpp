// The roll-kind set-up against a real tavro-server: the shield of a two-handed attack is
// read by the character's id and its name as one quoted value, and a weapon's breakage
// text by its row id; a quote in the name neither breaks nor widens the query.
#include "World.h"
#include "JogoServidor.h"
#include "PrintQt.h"

#include "EstadoRolagem.h"
#include "FontesTipo.h"
#include "FrmModulo.h"
#include "MontaTipo.h"
#include "Sessao.h"
#include "Tags.h"
#include "Trace.h"

#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

// The real server reads; the sheet, its attack list and the rules items stay in memory.
struct FontesServidor : TFontesTipo {
    QString escudo;
    QStringList linha;
    QString LerFicha(const QString &secao, const QString &chave) override
    {
        return secao == QLatin1String("Espaco") && chave == QLatin1String("Escudo") ? escudo : QString();
    }
    QStringList LinhaAtaque(int l) override { return l == 1 ? linha : QStringList(); }
    QString Item(const QString &, bool) override { return QStringLiteral("<BASE>CC</BASE>"); }
    QString ItemCampo(const QString &id, const QString &) override
    {
        return id == QLatin1String("101") ? QStringLiteral("Broquel") : QStringLiteral("Escudo");
    }
    bool RegraQuebra() override { return true; }
};

struct MensagensEscudo : IPerguntasRolagem {
    QStringList textos;
    void Pergunta(const QString &t, const QString &, const QString &, const QString &, int n) override
    {
        textos << QString::number(n) + '|' + t;
    }
    void Alerta(const QString &t) override { textos << t; }
};

class EscudoServidor : public WorldSuite<EscudoServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::string p1, p2, cmp;

    void SetUp() override
    {
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        cmp = world->s(world->cmp);
        world->server.sql("DELETE FROM campanha.itens");
        NovaSessaoNoServidor(pasta, *world);
        Uteis::ErrorBuffer().clear();
        Uteis::RecriaModulo();
        EstadoRolagem() = TEstadoRolagem{};
        JogadorUmNaFicha(*world);
    }
    void TearDown() override
    {
        DesfazModulo();
        EstadoRolagem() = TEstadoRolagem{};
    }
    int64_t item(const std::string &per, int idItem, const std::string &nome, const std::string &quebrar = "")
    {
        return world->server.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, CUSTOM, QUEBRAR) "
                                    "VALUES (" + per + ", " + cmp + ", " + std::to_string(idItem) + ", '" + nome
                                    + "', '', '" + quebrar + "')");
    }
};

TEST_F(EscudoServidor, AQuotedShieldNameReadsTheRightRowAndNoOther)
{
    item(p1, 101, "Escudo d''Ouro");
    item(p1, 102, "Escudo d");
    item(p1, 103, "x");
    item(p2, 104, "Escudo d''Ouro");
    const int64_t arma = item(p1, 20, "Montante", "S|10|30|C");

    FontesServidor f;
    const QString lido = f.Escudo(Sessao().vID_PER, QString::fromUtf8("Escudo d'Ouro"));
    EXPECT_EQ(Uteis::GetTag(lido, QStringLiteral("ID_ITEM")), QStringLiteral("101"));
    EXPECT_EQ(lido.count(QStringLiteral("<ID_ITEM>")), 1) << lido.toStdString();
    // A name built to widen the condition is only a name that no row has.
    EXPECT_EQ(f.Escudo(Sessao().vID_PER, QStringLiteral("x' or ITEM <> '")), QString());
    EXPECT_EQ(f.Escudo(QStringLiteral("0 or 1=1"), QStringLiteral("x")), QString());
    EXPECT_EQ(f.Quebrar(QString::number(arma)), QStringLiteral("S|10|30|C"));

    // The whole set-up: the buckler row 101 costs 1; row 102 would have asked question 75.
    f.escudo = QString::fromUtf8("Escudo d'Ouro");
    f.linha = QStringList(20);
    f.linha[0] = QStringLiteral("20");
    f.linha[1] = QStringLiteral("Montante");
    f.linha[2] = QStringLiteral("Duas");
    f.linha[7] = QString::number(arma);
    f.linha[8] = QStringLiteral("6");
    Rolagem::TCamposTipo c;
    MensagensEscudo m;
    Rolagem::IPassosTipo passos;
    ASSERT_TRUE(Rolagem::MontaTipo(QStringLiteral("001_Montante"), c, f, passos, m));
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], QStringLiteral("5"));
    EXPECT_EQ(m.textos, QStringList({Rolagem::AvisoBroquel()}));
    EXPECT_EQ(EstadoRolagem().arma.CallQuebra, QStringLiteral("<QB>S|10|30|C|") + QString::number(arma)
                                                   + QStringLiteral("</QB>"));
}

TEST_F(EscudoServidor, AnotherPlayersCharacterIsNotRead)
{
    item(p2, 104, "Escudo");
    const int64_t arma = item(p2, 20, "Montante", "S|10|30|C");
    FontesServidor f;
    EXPECT_EQ(f.Escudo(QString::fromStdString(p2), QStringLiteral("Escudo")), QString());
    EXPECT_EQ(f.Quebrar(QString::number(arma)), QString());
}

}

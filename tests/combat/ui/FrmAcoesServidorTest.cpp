// The actions form's target grid reads the campaign's player characters from a real
// tavro-server: the campaign's members see them, nobody else's campaign leaks in, and a
// campaign id that is not a whole number reads nothing.
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "Alvos.h"
#include "FrmAcoes.h"
#include "RegrasFrmAcoes.h"
#include "Sessao.h"
#include "Espera.h"

#include <QTableWidget>
#include <QTest>

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FrmAcoesServidorTest : public test::WorldSuite<FrmAcoesServidorTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    static QStringList Nomes(const QList<FrmAcoesRegras::TPersonagemCampanha> &ps)
    {
        QStringList r;
        for (const auto &p : ps)
            r << p.nome + QLatin1Char('/') + p.tp + QLatin1Char('/') + p.id;
        return r;
    }
};

TEST_F(FrmAcoesServidorTest, CampaignCharactersForItsMembersOnly)
{
    ASSERT_TRUE(pasta.isValid());
    MestreNoServidor(pasta, *world);
    const QString cmp = QString::number(world->cmp);
    QStringList esperado{QStringLiteral("Aria/PDJ/") + QString::number(world->per1),
                         QStringLiteral("Bran/PDJ/") + QString::number(world->per2)};
    QStringList lidos = Nomes(FrmAcoesRegras::PersonagensCampanha(cmp));
    lidos.sort();
    EXPECT_EQ(lidos, esperado);

    // A player of the campaign reads the same rows.
    Sessao().vToken = QString::fromStdString(world->tJog1);
    Sessao().vID_USU = QString::number(world->jog1);
    lidos = Nomes(FrmAcoesRegras::PersonagensCampanha(cmp));
    lidos.sort();
    EXPECT_EQ(lidos, esperado);

    // Ids that are not whole numbers never reach the statement.
    for (const QString &ruim : {QStringLiteral("0 or 1=1"), QStringLiteral(""), QStringLiteral("1;DROP")})
        EXPECT_TRUE(FrmAcoesRegras::PersonagensCampanha(ruim).isEmpty()) << ruim.toStdString();
    // Another campaign's characters are not the player's to read.
    bool recusou = false;
    try {
        recusou = FrmAcoesRegras::PersonagensCampanha(QString::number(world->otherCmp)).isEmpty();
    } catch (const std::exception &) {
        recusou = true;
    }
    EXPECT_TRUE(recusou);
}

// The form opened from a player's sheet reads the campaign's characters from the server
// into "Todos": each once, the combat's non-character targets after them, and a target row
// whose id is not a whole number left out.
TEST_F(FrmAcoesServidorTest, SheetFormListsTheCampaignTargets)
{
    ASSERT_TRUE(pasta.isValid());
    MestreNoServidor(pasta, *world);
    Sessao().vToken = QString::fromStdString(world->tJog1);
    Sessao().vID_USU = QString::number(world->jog1);
    Sessao().vID_CMP = QString::number(world->cmp);
    Sessao().vID_PER = QString::number(world->per1);
    Sessao().vPDJ = true;
    Sessao().vTimer = 1;
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    TFrmAcoes form;
    form.lbGrid->Listagem = [](const QString &, const QString &) { return Acoes::TModeloLista(); };
    QStringList alertas;
    form.vizinhos.Alerta = [&](const QString &t) { alertas << t; };
    form.vizinhos.Personagens = [] { return FrmAcoesRegras::PersonagensCampanha(Sessao().vID_CMP); };
    form.vizinhos.Alvos = [this] {
        QStringList bran(ColAlvo::Colunas), lobo(ColAlvo::Colunas), sombra(ColAlvo::Colunas);
        bran[ColAlvo::NOME] = QStringLiteral("Bran");
        bran[ColAlvo::TIPO] = QStringLiteral("PDJ");
        bran[ColAlvo::ID_PER] = QString::number(world->per2);
        lobo[ColAlvo::NOME] = QStringLiteral("Lobo");
        lobo[ColAlvo::TIPO] = QStringLiteral("ALI");
        lobo[ColAlvo::ID_PER] = QStringLiteral("40");
        sombra[ColAlvo::NOME] = QStringLiteral("Sombra");
        sombra[ColAlvo::TIPO] = QStringLiteral("MON");
        sombra[ColAlvo::ID_PER] = QStringLiteral("7 or 1=1");
        return QVector<QStringList>{bran, lobo, sombra};
    };
    form.resize(1366, 768);
    form.show();
    ESPERA_QUE(Sessao().FormReady, 5000);
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('|')).toStdString();
    QStringList nomes;
    for (int i = 0; i < form.GridPlays->rowCount(); ++i)
        nomes << form.GridPlays->item(i, 1)->text();
    const QStringList pdjs = nomes.mid(0, 2);
    EXPECT_EQ(QSet<QString>(pdjs.begin(), pdjs.end()), (QSet<QString>{QStringLiteral("Aria"), QStringLiteral("Bran")}));
    EXPECT_EQ(nomes.mid(2), QStringList{QStringLiteral("Lobo")});
}

}

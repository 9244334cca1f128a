// The evening's rough edges: the server stops while each of them is in the middle of an
// edit, and news from the other copy arrives without reopening a window.

#include "NoiteDeJogo.h"

namespace noite {

namespace avisos {

// The master's campaign form on its settings page, whatever she left open on top of it.
inline testing::AssertionResult CampanhaNaFrente(Copia &m)
{
    return CampanhaNasConfiguracoes(m);
}

}  // namespace avisos

// The server stops while the master rewrites the campaign's summary and the player types
// Ayla's hit points after a fall. Each copy shows one notice along the bottom, in Portuguese;
// the master, who pressed a save, also gets one message. Her text stays on screen to be saved
// again; Ayla's points stay in her box and reach the server by themselves once it answers.
TEST_F(NoiteDeJogo, OServidorParaNoMeioDeUmaEdicaoEmCadaCopia)
{
    Copia &m = *mestre, &j = *jogador;
    ASSERT_TRUE(avisos::CampanhaNaFrente(m));
    // The player opens Ayla's sheet from the hub.
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFIC")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/EdtPV"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const std::string ayla = Guardado("SELECT ID FROM campanha.personagem WHERE NOME = 'Ayla'");
    const QString antes = j.Le(QStringLiteral("FrmFichas/EdtPV"));
    const int atual = PvAtual(antes);
    ASSERT_GT(atual, 2) << antes.toStdString();
    const QString novo = QString::number(atual - 2);
    for (Copia *c : {&m, &j})
        ASSERT_TRUE(c->Espera(QStringLiteral("semMensagem"), {}, {}, kInstante));

    servidor->stop();
    // The player types the points Ayla has left: they stay in her box.
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmFichas/EdtPV"), novo, true));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("*/AvisoServidor"), {}, kInstante));
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("*/AvisoServidor"), QStringLiteral("não responde"),
                         kInstante));
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFichas/EdtPV"), novo + QLatin1Char('/'), kInstante));
    // The notice is all she is told: no message over it, none in English.
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();

    // The master saves her summary meanwhile: refused once, her words still on screen.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtDesc"), QStringLiteral("Durante a queda")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Falha ao salvar. Tente novamente.")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, kInstante)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("*/AvisoServidor"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCampanha/EdtDesc")), "Durante a queda");
    for (Copia *c : {&m, &j})
        EXPECT_FALSE(c->Erros().contains(QStringLiteral("Connection"))) << c->Nome().toStdString();

    servidor->startAgain();
    // Each copy's probe finds the server again and its notice goes.
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("*/AvisoServidor"), {}, 40000));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("*/AvisoServidor"), {}, 40000));
    for (Copia *c : {&m, &j})
        ASSERT_TRUE(CienteDaQueda(*c));
    // Ayla's points went by themselves, and her box still shows them.
    EXPECT_TRUE(AteQue(j, [&] { return Guardado("SELECT PV FROM campanha.personagem WHERE ID = " + ayla) == novo.toStdString(); }))
        << Guardado("SELECT PV FROM campanha.personagem WHERE ID = " + ayla);
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFichas/EdtPV"), novo + QLatin1Char('/'), kInstante));
    // The master presses the same button again: stored.
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    EXPECT_EQ(Guardado("SELECT RESUMO FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'"),
              "Durante a queda");
    for (Copia *c : {&m, &j})
        ASSERT_TRUE(CienteDaQueda(*c));
    // The player goes back to the hub, where the next chapter starts.
    ASSERT_TRUE(VoltaAoHub(j));
}

}  // namespace noite

// The fog as the player sees it: the fog the master laid over the crypt is drawn on the
// player's board as on hers; when she opens it to all the players it leaves his board at
// once, taking nothing away, and the scene on the server keeps it, so a board opened again
// draws it again.
#include "NoiteDeJogo.h"

namespace noite {

namespace tabuleironevoa {

// The names of the pieces a board draws (a piece's state after "=").
QStringList Pecas(Copia &c)
{
    QStringList r;
    for (const QJsonValue &n : c.Descreve(QStringLiteral("FrmVTT/VistaVTT")).value("pecas").toArray())
        r << n.toString();
    return r;
}

bool Mostra(Copia &c, const QString &peca)
{
    for (const QString &n : Pecas(c))
        if (n.section(QLatin1Char('='), 0, 0) == peca)
            return true;
    return false;
}

// The tokens a board draws, by their pieces' names.
QStringList Tokens(Copia &c)
{
    QStringList r;
    for (const QString &n : Pecas(c))
        if (n.startsWith(QLatin1String("Tok")))
            r << n.section(QLatin1Char('='), 0, 0);
    return r;
}

bool TemAyla(Copia &c)
{
    for (const QString &n : Pecas(c))
        if (n.startsWith(QLatin1String("Tok")) && n.section(QLatin1Char('='), 1).contains(QStringLiteral("Ay")))
            return true;
    return false;
}

// The player's way onto the board: from the character's page strip, the loading waited out.
testing::AssertionResult AbreDaFicha(Copia &j)
{
    if (auto r = j.Clica(QStringLiteral("*/BtnVTT")); !r)
        return r;
    if (auto r = j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante); !r)
        return r;
    if (!AteQue(j, [&] { return !j.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        return testing::AssertionFailure() << "the board is still loading: "
                                           << j.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    if (!AteQue(j, [&] { return TemAyla(j); }))
        return testing::AssertionFailure() << "Ayla's token is not on the player's board";
    return testing::AssertionSuccess();
}

}  // namespace tabuleironevoa

TEST_F(NoiteDeJogo, OJogadorVeANevoaQueAMestraDeixouEPerdeAQuandoElaAAbre)
{
    using namespace tabuleironevoa;
    Copia &m = *mestre, &j = *jogador;
    const std::string vtt = "SELECT ifnull(VTT, '') FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    const std::string cena = Guardado(vtt);
    ASSERT_TRUE(std::regex_search(cena, std::regex("\\[FogCena1\\]\\r?\\nQTD=1\\r?\\n0=0\\|"))) << cena.substr(0, 900);

    // The master's board (the scene is open to the players), then the player's from Ayla's sheet.
    ASSERT_TRUE(AbreTabuleiro(m));
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(AvisosDeEfeitosLidos(j));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFIC")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
    ASSERT_TRUE(AbreDaFicha(j));

    // The fog on his board, without its label; on hers with the fog editor open, labelled.
    EXPECT_TRUE(AteQue(j, [&] { return Mostra(j, QStringLiteral("Nev0")); })) << Pecas(j).join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(Mostra(j, QStringLiteral("LBFog0")));
    const QStringList antes = Tokens(j);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop02")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    EXPECT_TRUE(AteQue(m, [&] { return Mostra(m, QStringLiteral("Nev0")) && Mostra(m, QStringLiteral("LBFog0")); }))
        << Pecas(m).join(QStringLiteral(", ")).toStdString();

    // "Remover" on a scene in use asks to open the fog to all the players instead.
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmVTT/PENP/GridNevoas"), QStringLiteral("0")));
    ASSERT_TRUE(m.Celula(QStringLiteral("FrmVTT/PENP/GridNevoas"), 0, 0));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Deseja torná-la aberta a todos os jogadores?"), QStringLiteral("Sim")));

    // Gone from his board at once, every token he saw still there; gone from hers too.
    EXPECT_TRUE(AteQue(j, [&] { return !Mostra(j, QStringLiteral("Nev0")); })) << Pecas(j).join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(AteQue(m, [&] { return !Mostra(m, QStringLiteral("Nev0")) && !Mostra(m, QStringLiteral("LBFog0")); }));
    for (const QString &t : antes)
        EXPECT_TRUE(Tokens(j).contains(t)) << t.toStdString();
    // Opened for this showing only: the scene on the server keeps the fog as it was.
    EXPECT_EQ(Guardado(vtt), cena);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnFecha")));

    // His board opened again draws it from the scene.
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(AbreDaFicha(j));
    EXPECT_TRUE(AteQue(j, [&] { return Mostra(j, QStringLiteral("Nev0")); })) << Pecas(j).join(QStringLiteral(", ")).toStdString();

    // Both boards closed, the player back at the hub.
    tabuleiro::SaemDoTabuleiro(m, j);
}

}  // namespace noite

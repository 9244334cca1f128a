// The evening from the player's side of the board: the master gives Ayla her token, the
// player opens the board from her sheet, finds her token and none of the master's tools,
// walks four squares and reads the count, and finds the count fresh when he opens the
// board again.
#include "NoiteDeJogo.h"

namespace noite {

namespace tabuleiroJogador {

// The board's pieces as the player's screen draws them: name (with its state after "=")
// and where its middle is, in the view's points.
struct TPecas {
    QStringList nomes;
    QJsonObject lugares;
};

TPecas Pecas(Copia &c)
{
    const QJsonObject v = c.Descreve(QStringLiteral("FrmVTT/VistaVTT"));
    TPecas p;
    for (const QJsonValue &n : v.value("pecas").toArray())
        p.nomes << n.toString();
    p.lugares = v.value("lugares").toObject();
    return p;
}

// The token piece whose label reads `rotulo` ("Tok3" for "Tok3=Ayla 100%"); "" for none.
QString Token(const TPecas &p, const QString &rotulo)
{
    for (const QString &n : p.nomes)
        if (n.startsWith(QLatin1String("Tok")) && n.section(QLatin1Char('='), 1).contains(rotulo))
            return n.section(QLatin1Char('='), 0, 0);
    return {};
}

// A piece's middle as an offset from the view's centre (what Arrasta and ClicaEm take).
QPoint DoCentro(Copia &c, const TPecas &p, const QString &peca)
{
    const QJsonArray g = c.Descreve(QStringLiteral("FrmVTT/VistaVTT")).value("geometria").toArray();
    const QJsonArray l = p.lugares.value(peca).toArray();
    return {l.at(0).toInt() - g.at(2).toInt() / 2, l.at(1).toInt() - g.at(3).toInt() / 2};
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
    return testing::AssertionSuccess();
}

}  // namespace tabuleiroJogador

TEST_F(NoiteDeJogo, OJogadorLevaAylaAoTabuleiroAndaQuatroQuadrosEReabreComAContagemZerada)
{
    using namespace tabuleiroJogador;
    Copia &m = *mestre, &j = *jogador;
    const std::string ayla = Guardado("SELECT ID FROM campanha.personagem WHERE NOME LIKE 'Ayla%'");
    ASSERT_FALSE(ayla.empty());
    const std::string token = " FROM campanha.tokens WHERE TPINI = 'PDJ_" + ayla + "'";
    const auto px = [&] { return QString::fromStdString(Guardado("SELECT ifnull(PX, '')" + token)).replace(',', '.').toDouble(); };
    // Ayla's sheet is open on the player's copy: it hears the master's call.
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    // The effects still on her are read out as she opens (the magic weapon of the combat).
    for (int i = 0; i < 20 && j.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("está ativa"), 2000); ++i)
        ASSERT_TRUE(Ciente(j, QStringLiteral("está ativa")));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFIC")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));

    // The master puts Ayla in the tracker again and opens the board: her token is made and
    // stored there; then she calls the players in.
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
    }
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    if (!m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmINI/Grid"), QStringLiteral("Ayla"), 1000)) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnPDJ")));
        ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmINI/GridPDM"), QStringLiteral("Ayla"), kInstante));
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/GridPDM"), QStringLiteral("Ayla")));
        ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmINI/Grid"), QStringLiteral("Ayla"), kInstante));
    }
    ASSERT_TRUE(AbreTabuleiro(m));
    ASSERT_TRUE(AteQue(m, [&] { return Guardado("SELECT count(*)" + token) == "1"; })) << Guardado("SELECT count(*)" + token);
    if (!m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop01")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/BtnOpen")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnOpen")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Os jogadores foram invocados")));
    // The first scene's square size (the key "Grade", not "UsaGrade").
    static const QRegularExpression reGrade(QStringLiteral("(?:^|\\n)Grade=(\\d+)"));
    const int g = reGrade
                      .match(QString::fromStdString(Guardado("SELECT ifnull(VTT, '') FROM campanha.campanha WHERE NOME = '" +
                                                             kCampanha.toStdString() + "'")))
                      .captured(1)
                      .toInt();
    ASSERT_GT(g, 0);

    // The player answers the call (after the sheet's notices of her effects, which come one
    // by one before it, as late as the sheet loads): the board opens on his copy.
    for (int lidas = 0;; ++lidas) {
        ASSERT_TRUE(j.Espera(QStringLiteral("mensagem"), {}, {}, kInstante));
        const QString texto = j.Mensagem().value("texto").toString();
        if (texto.contains(QStringLiteral("deseja entrar no VTT")))
            break;
        ASSERT_TRUE(texto.contains(QStringLiteral("está ativa")) || texto.contains(QStringLiteral("estão ativas")))
            << texto.toStdString();
        ASSERT_LT(lidas, 20) << texto.toStdString();
        ASSERT_TRUE(Ciente(j, QStringLiteral("ativa")));
    }
    ASSERT_TRUE(j.Responde(QStringLiteral("deseja entrar no VTT"), QStringLiteral("Sim")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(AteQue(j, [&] { return !j.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        << j.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    EXPECT_FALSE(j.Le(QStringLiteral("FrmVTT/lblStatus")).contains(QStringLiteral("Não foi possível")));
    // A player's bar: his sheet, none of the master's tools.
    EXPECT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/BoxTop21")));
    for (const char *n : {"BoxTop01", "BoxTop02", "BoxTop03", "BoxTop16", "BoxTop18"})
        EXPECT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/") + QLatin1String(n))) << n;

    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        TPecas p;
        QString tok;
        ASSERT_TRUE(AteQue(j, [&] {
            p = Pecas(j);
            tok = Token(p, QStringLiteral("Ay"));
            return !tok.isEmpty();
        })) << p.nomes.join(QStringLiteral(", ")).toStdString();
        // Nothing of the last showing's overlays.
        for (const QString &n : p.nomes)
            for (const char *camada : {"Desloca", "Regua", "ImgArea", "LayRot"})
                EXPECT_FALSE(n.startsWith(QLatin1String(camada))) << n.toStdString();
        // A press on her token counts from the load: nothing walked yet.
        const QPoint centro = DoCentro(j, p, tok);
        ASSERT_TRUE(j.ClicaEm(QStringLiteral("FrmVTT/VistaVTT"), centro));
        EXPECT_TRUE(AteQue(j, [&] { return j.Le(QStringLiteral("FrmVTT/EdtMov")).endsWith(QStringLiteral(" 0,00 m")); }))
            << j.Le(QStringLiteral("FrmVTT/EdtMov")).toStdString();
        // Four squares to the right: 6 m once the token settles on its square; the master's
        // board takes the place and stores it.
        const double antes = px();
        ASSERT_TRUE(j.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), centro, centro + QPoint(4 * g, 0), 12));
        EXPECT_TRUE(AteQue(j, [&] { return j.Le(QStringLiteral("FrmVTT/EdtMov")).endsWith(QStringLiteral(" 6,00 m")); }))
            << j.Le(QStringLiteral("FrmVTT/EdtMov")).toStdString();
        EXPECT_EQ(DoCentro(j, Pecas(j), tok), centro + QPoint(4 * g, 0));
        EXPECT_TRUE(AteQue(m, [&] { return px() == antes + 4; })) << antes << " -> " << px();
        EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/BoxClose")));
        ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
        // Opened again from her sheet.
        if (vez == 0)
            ASSERT_TRUE(AbreDaFicha(j));
    }

    // The master's board closes; the player goes back to the hub, where the next chapter starts.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
}

}  // namespace noite

// News from the player reaches the master's open windows: she keeps them on screen, he acts
// on his copy, and her window shows it by itself, without her opening it again.

#include "NoiteDeJogo.h"

namespace noite {

namespace campanha7 {

// The master's campaign form in front, whatever she left open on top of it.
inline testing::AssertionResult SoACampanha(Copia &m)
{
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            if (auto r = m.Fecha(janela); !r)
                return r;
    return m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha"), {}, kInstante);
}

// The campaign form back on its settings page, where the story keeps it between chapters.
inline testing::AssertionResult NaPaginaDaCampanha(Copia &m)
{
    return CampanhaNasConfiguracoes(m);
}

// The player answers the session on his own calendar: his copy of it opens its poll, and he
// picks one of the four answers (the poll closes itself).
inline testing::AssertionResult RespondeASessao(Copia &j, const QString &copia, int opcao)
{
    const QString caixa = QStringLiteral("FrmAgenda/CBox") + copia;
    if (auto r = j.Espera(QStringLiteral("visivel"), caixa, {}, kInstante); !r)
        return r;
    if (auto r = j.Clica(caixa); !r)
        return r;
    const QString botao = QStringLiteral("FrmQuiz/Opcao%1").arg(opcao);
    if (auto r = j.Espera(QStringLiteral("visivel"), botao, {}, kInstante); !r)
        return r;
    if (auto r = j.Clica(botao); !r)
        return r;
    if (auto r = j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmQuiz"), {}, kInstante); !r)
        return r;
    // The calendar's panel on his copy, which he only looked at, closes again.
    if (j.Descreve(QStringLiteral("FrmAgenda/PAdd")).value("visivel").toBool())
        if (auto r = j.Clica(QStringLiteral("FrmAgenda/BtnFechaComp")); !r)
            return r;
    return j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000);
}

// The count an option's button shows in the results ("Confirmo   (1)").
inline int Contagem(Copia &m, int opcao)
{
    static const QRegularExpression re(QStringLiteral("\\((\\d+)\\)\\s*$"));
    const auto r = re.match(m.Le(QStringLiteral("FrmQuiz/Opcao%1").arg(opcao)));
    return r.hasMatch() ? r.captured(1).toInt() : -1;
}

}  // namespace campanha7

// What the player does on his copy reaches the master's window that is already open, one row
// per kind of news:
//  - an invitation he accepts: the story has none open for him (he accepted the campaign's
//    only one on the first evening, where the open campaign form told her at once, and there
//    is no other account to invite), so the row only checks nothing is left waiting;
//  - his answer to the session time on his calendar, which is his vote in the session's poll:
//    the master has the poll's results open from her campaign; each answer he gives (a first one, then a change of mind) moves the counts on her
//    screen, and the server keeps the vote and the status of his calendar copy.
TEST_F(NoiteDeJogo, AMestraVeAsRespostasDoJogadorChegaremComAJanelaAberta)
{
    Copia &m = *mestre, &j = *jogador;
    const std::string bruno = IdDe(kJogador), ana = IdDe(kMestre);
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.convite WHERE SIT = 1 AND ID_USU = " + bruno), "0");

    // The session the master put in the group calendar, and the player's copy of it.
    const std::string sessao = Guardado("SELECT MAX(ID) FROM logins.agenda WHERE ID = ID_COM AND TIPO = "
                                        "'Horário da Sessão' AND ID_USU = " + ana);
    ASSERT_FALSE(sessao.empty());
    ASSERT_NE(sessao, "<none>");
    const std::string copia = Guardado("SELECT ID FROM logins.agenda WHERE ID_COM = " + sessao + " AND ID_USU = " + bruno);
    ASSERT_NE(copia, "<none>");
    const std::string quiz = Guardado("SELECT ID FROM campanha.quiz WHERE NOME = 'Horário da Sessão' AND ID_REF = " + sessao);
    ASSERT_NE(quiz, "<none>");
    const std::string voto = "SELECT COALESCE(RESP, '') FROM campanha.respquiz WHERE ID_QUIZ = " + quiz + " AND ID_USU = " + bruno;
    const std::string status = "SELECT STS FROM logins.agenda WHERE ID = " + copia;

    // The player's calendar, from the hub.
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    if (!j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/BtnAgenda"), {}, 1000))
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnReturn2")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnAgenda")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAgenda/LbAgenda"),
                         QStringLiteral("Agenda Compartilhada"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    // A first answer, so the poll has results to show: not sure yet.
    ASSERT_TRUE(campanha7::RespondeASessao(j, QString::fromStdString(copia), 2));
    EXPECT_TRUE(AteQue(j, [&] { return Guardado(voto) == "|2|"; })) << Guardado(voto);
    EXPECT_EQ(Guardado(status), "2");

    // The master opens the campaign's polls and the session's results. (Her group calendar
    // draws his copy over her own entry and shows no answers: the results are where she
    // reads them.)
    ASSERT_TRUE(campanha7::SoACampanha(m));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnQuiz"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnQuiz")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmQuiz/GridQuiz"), QStringLiteral("Horário da Sessão"),
                         kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmQuiz/GridQuiz"), QStringLiteral("Horário da Sessão")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmQuiz/BtnResult"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuiz/BtnResult")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Deseja ver os detalhes da enquete?"), QStringLiteral("Não")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmQuiz/Opcao3"), {}, kInstante));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmQuiz/Opcao0"), QStringLiteral("Confirmo"), kInstante));
    EXPECT_EQ(campanha7::Contagem(m, 2), 1);
    EXPECT_EQ(campanha7::Contagem(m, 1), 0);

    // The player changes his mind: he will play from home. The master's results, still open,
    // move his vote within a few looks.
    ASSERT_TRUE(campanha7::RespondeASessao(j, QString::fromStdString(copia), 1));
    EXPECT_TRUE(AteQue(m, [&] { return campanha7::Contagem(m, 1) == 1 && campanha7::Contagem(m, 2) == 0; }))
        << m.Le(QStringLiteral("FrmQuiz/Opcao1")).toStdString() << " / " << m.Le(QStringLiteral("FrmQuiz/Opcao2")).toStdString();
    EXPECT_TRUE(m.Descreve(QStringLiteral("FrmQuiz/Opcao1")).value("visivel").toBool());
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    EXPECT_EQ(Guardado(voto), "|1|");
    EXPECT_EQ(Guardado(status), "1");
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.respquiz WHERE ID_QUIZ = " + quiz + " AND ID_USU = " + bruno), "1");

    // Both go back where the story keeps them: she to her campaign, he to his characters.
    ASSERT_TRUE(campanha7::NaPaginaDaCampanha(m));
    ASSERT_TRUE(j.Fecha(QStringLiteral("FrmAgenda")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnPersona")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
}

}  // namespace noite

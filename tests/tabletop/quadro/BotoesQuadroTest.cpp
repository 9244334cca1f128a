// The top bar's forwarding, the player's end of turn and the roll-log panel's sizes
// without a window.
#include "BotoesQuadro.h"

#include <gtest/gtest.h>
#include <QList>

namespace {

using BotoesQuadro::TFimTurno;
using BotoesQuadro::TOrigem;

TEST(BotoesQuadroTest, TheFirstKnownCallingFormDecidesWhereRollsAndActionsGo)
{
    const struct {
        const char *lista;
        TOrigem origem;
    } casos[] = {
        {"FrmFichas,FrmINI", TOrigem::INI},
        {"FrmAliados, frmini ,FrmVTT", TOrigem::INI},
        {"FrmVTT,FrmFichas", TOrigem::Fichas},
        {"FrmFormas,FrmAliados", TOrigem::Formas},
        {"FrmAliados", TOrigem::Aliados},
        {"FrmFichasX,FrmINIs", TOrigem::Nenhuma},
        {"", TOrigem::Nenhuma},
    };
    for (const auto &c : casos)
        EXPECT_EQ(BotoesQuadro::Origem(QString::fromLatin1(c.lista)), c.origem) << c.lista;
    EXPECT_EQ(BotoesQuadro::ContextoFicha(QStringLiteral("FrmFichas,FrmINI")), QString());
    EXPECT_EQ(BotoesQuadro::ContextoFicha(QStringLiteral("FrmAliados,FrmFichas")), QStringLiteral("Ficha"));
    EXPECT_EQ(BotoesQuadro::ContextoFicha(QStringLiteral("FrmINIX")), QStringLiteral("Ficha"));
}

TEST(BotoesQuadroTest, APlayersEndOfTurnEndsHisCharactersTurnHisAllysOrNone)
{
    const struct {
        const char *turno, *per, *agindo;
        TFimTurno fim;
    } casos[] = {
        {"PDJ_7", "7", "PDJ_7", TFimTurno::Personagem},
        {"PDJ_7", "7", "ANI_12_7", TFimTurno::Personagem},
        {"ANI_12_7", "7", "ANI_12_7", TFimTurno::Aliado},
        {"PDJ_8", "7", "ANI_12_7", TFimTurno::Nenhum},
        {"MON_3", "7", "ANI_12_7", TFimTurno::Nenhum},
        // No turn announced yet: neither an empty acting key nor an empty id matches it.
        {"", "7", "", TFimTurno::Nenhum},
        {"PDJ_", "", "ANI_12_7", TFimTurno::Nenhum},
    };
    for (const auto &c : casos)
        EXPECT_EQ(BotoesQuadro::FimTurnoJogador(QString::fromLatin1(c.turno), QString::fromLatin1(c.per),
                                                QString::fromLatin1(c.agindo)),
                  c.fim)
            << c.turno << " " << c.agindo;
}

TEST(BotoesQuadroTest, TheLogPanelsSizesStayWithinTheirLimits)
{
    QList<int> larguras, estreitas;
    for (int l = BotoesQuadro::LarguraLog, i = 0; i < 4; ++i)
        larguras << (l = BotoesQuadro::Alarga(l));
    for (int l = BotoesQuadro::LarguraLog, i = 0; i < 4; ++i)
        estreitas << (l = BotoesQuadro::Estreita(l));
    EXPECT_EQ(larguras, (QList<int>{320, 360, 400, 400}));
    EXPECT_EQ(estreitas, (QList<int>{240, 200, 160, 160}));
    // On a 720-pixel form under a 32-pixel bar the design height grows only to 628.
    EXPECT_EQ(BotoesQuadro::Cresce(BotoesQuadro::AlturaLog, 720, 32), 628);
    EXPECT_EQ(BotoesQuadro::Cresce(400, 720, 32), 480);
    EXPECT_EQ(BotoesQuadro::Encolhe(240), 160);
    EXPECT_EQ(BotoesQuadro::Encolhe(120), 80);
    EXPECT_EQ(BotoesQuadro::Encolhe(80), 80);
    // The size box's items "6" to "38" read as their sizes; the empty tenth item as 42.
    EXPECT_EQ(BotoesQuadro::TamanhoFonte(0), 6);
    EXPECT_EQ(BotoesQuadro::TamanhoFonte(3), 18);
    EXPECT_EQ(BotoesQuadro::TamanhoFonte(9), 42);
    EXPECT_EQ(BotoesQuadro::Doca(1366, 280, 32), QPoint(1066, 32));
    EXPECT_EQ(BotoesQuadro::DocaFaixa(1366, 160, 32), QPoint(1186, 52));
}

}

// The evening's attacks that are not a weapon's swing: a cleric's turning, each row checked
// on the roller's screen and on the master's copy, which hears of it through the server.

#include "NoiteDeJogo.h"

#include <tuple>
#include <vector>

namespace noite {

namespace ataquesmagias {

// The uses of a daily feature left today, as the server stored the sheet ("" never written).
QString UsosHoje(const std::string &ficha, const char *chave)
{
    const QRegularExpression re(QStringLiteral("(?:^|[\\r\\n])") + QLatin1String(chave) + QStringLiteral("=(-?\\d+)"));
    return re.match(QString::fromStdString(ficha)).captured(1);
}

}  // namespace ataquesmagias

// Each row: who acts from her list of actions, the action, what the dice form fills in before
// the roll (the d20's bonus, the d6 count and bonus), the dice she says she got, and the lines
// the result and the master's copy show. Mirela, the cleric 5 with Cha 11 (+0), turns undead:
// the turning check is 1d20 + Cha, the turning damage 2d6 + her cleric level + Cha, 2d6+5.
// A 12 on the check is a 5th-level turner's 5 HD (1-3 is level - 3, each three points one
// more); 7 on the two d6 are 12 HD of turning damage.
// The roll spends one of her day's turnings: 3 + Cha, 4 more for her Extra Turning.
TEST_F(NoiteDeJogo, OsAtaquesQueNaoSaoDeArmaTemOsSeusNumerosNaTelaENoServidor)
{
    Copia &m = *mestre, &j = *jogador;
    struct Linha {
        const char *quem;
        const char *categoria;  // the actions list's button
        const char *lista;      // a line of the list that shows the check's numbers
        const char *acao;       // the row chosen there
        const char *tipo;       // the dice form's kind
        const char *d20;        // EdtSD20
        const char *qd6, *sd6;  // the d6 row
        const char *tirou20, *tirouDano;
        std::vector<const char *> resultado;  // lines of the result, also told to the master
        const char *aviso;      // the note the set-up shows before the roll ("" none)
        const char *diario;     // the day's count the roll spends one of ("" none)
        int usosDia;            // that count on a fresh day
    };
    const Linha linhas[] = {
        {"Mirela", "BtnESP", "Expulsar ou Fascinar 1d20+0", "Expulsar ou Fascinar Mortos-Vivos (Talento)",
         "Expulsar ou Fascinar Mortos-Vivos", "0", "2", "5", "12", "7",
         {"Jogada: 1D20 + Modificador de Carisma:  12", "DV máximo afetado: 5 DVs", "= 12"},
         "adicione o bônus referente ao D20", "TAL_19", 3 + 0 + 4},
    };
    ASSERT_TRUE(Rastreador(m));
    for (const Linha &l : linhas) {
        SCOPED_TRACE(std::string(l.quem) + ": " + l.acao);
        ASSERT_TRUE(FichaDe(j, QLatin1String(l.quem)));
        ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTACT")));
        ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes"), QLatin1String(l.quem), kInstante));
        ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/") + QLatin1String(l.categoria)));
        ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
        const QString acao = QString::fromUtf8(l.acao);
        ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes/lbGrid"), acao, kInstante))
            << j.Le(QStringLiteral("FrmAcoes/lbGrid")).left(800).toStdString();
        EXPECT_TRUE(j.Le(QStringLiteral("FrmAcoes/lbGrid")).contains(QString::fromUtf8(l.lista)))
            << j.Le(QStringLiteral("FrmAcoes/lbGrid")).left(800).toStdString();
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/@") + acao));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnConfirma")));
        ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmRolagens/CmbRola"), QString::fromUtf8(l.tipo),
                             kInstante))
            << j.Le(QStringLiteral("FrmRolagens/CmbRola")).toStdString();
        ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
        // What the form filled in is what the user rolls: read before anything is typed.
        EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtQD20")).trimmed(), QStringLiteral("1"));
        EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD20")).trimmed(), QLatin1String(l.d20));
        EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtQD6")).trimmed(), QLatin1String(l.qd6));
        EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD6")).trimmed(), QLatin1String(l.sd6));
        // The user reads the set-up's note and goes on.
        if (*l.aviso)
            ASSERT_TRUE(Ciente(j, QString::fromUtf8(l.aviso)));
        const std::string fichaSql =
            "SELECT FICHA FROM campanha.personagem WHERE NOME = '" + std::string(l.quem) + "'";
        const QString antes = ataquesmagias::UsosHoje(Guardado(fichaSql), l.diario);
        ASSERT_TRUE(RolaComOsDados(j, QLatin1String(l.tirou20), QLatin1String(l.tirouDano)));
        ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
        const QString resultado = j.Le(QStringLiteral("FrmRolagens/MenResult"));
        for (const char *linha : l.resultado)
            EXPECT_TRUE(resultado.contains(QString::fromUtf8(linha))) << linha << "\nin: " << resultado.toStdString();
        // The master is told, beside her tracker, with the same numbers.
        ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMensagensJogadores/MemoMensagens"),
                             QLatin1String(l.quem) + QStringLiteral(" executou"), kInstante * 2));
        const QString contado = m.Le(QStringLiteral("FrmMensagensJogadores/MemoMensagens"));
        for (const char *linha : l.resultado)
            EXPECT_TRUE(contado.contains(QString::fromUtf8(linha))) << linha << "\nin: " << contado.toStdString();
        // The sheet is saved before the master is told: one use spent, however the roll was opened.
        if (*l.diario)
            EXPECT_EQ(ataquesmagias::UsosHoje(Guardado(fichaSql), l.diario),
                      QString::number((antes.isEmpty() ? l.usosDia : antes.toInt()) - 1))
                << "before: " << antes.toStdString();
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMensagensJogadores/BtnMensagensLidas")));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmRolagens/BtnClose")));
        ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
        if (j.Descreve(QStringLiteral("FrmAcoes")).value("visivel").toBool())
            ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnClose")));
        ASSERT_TRUE(VoltaAoHub(j));
    }
    // The master stays at her tracker and the player at the hub, where the next chapter starts.
    ASSERT_TRUE(Rastreador(m));
}

}  // namespace noite

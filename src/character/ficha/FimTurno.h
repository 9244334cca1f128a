#pragma once
// The player's own part of a combat turn on the sheet: the roll button opens the dice form
// for the character, the end-of-turn button logs the turn's line (the character's active
// effects before they expire, and the board movement), lets the effects that end with the
// turn expire and tells the master with "|END|TRN|". The turn is ended only once the
// server took that command: a refused send keeps the button and logs nothing, so a second
// press neither loses the turn nor logs it twice.

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

struct TServicosTurno {
    // The owner's active effects, in the order read: (ACAO, ALVOS).
    std::function<QList<QPair<QString, QString>>(const QString &tipo)> Ativos;
    // TFrmAcoes.Finalizar(turnos, tipo, msg).
    std::function<void(int turnos, const QString &tipo, bool msg)> Finalizar;
    // The board's movement label and position boxes ("6m 3 4") while the board is open.
    std::function<std::optional<QString>()> Movimento;
    // Uteis::LogTurn(character name, text).
    std::function<void(const QString &nome, const QString &texto)> LogTurn;
    // To the master; throws when refused.
    std::function<void(const QString &texto)> EnviaMestre;
    // BoxTop15.
    std::function<void(bool mostra)> MostraFinaliza;
    std::function<void(const QString &mensagem)> Erro;
};

namespace FimTurno {

// "Ativos: A(T), B, ": each effect with its targets in brackets when it has some.
QString LinhaAtivos(const QList<QPair<QString, QString>> &ativos);
// "|END|TRN|<PER>id</PER>".
QString Comando(const QString &idPer);

// BtnFinalizaClick's work: true when the master was told.
bool Finaliza(const TServicosTurno &s);

}

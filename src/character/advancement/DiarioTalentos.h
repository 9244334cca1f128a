#pragma once
// Daily uses of feats: each activation of a feat whose benefit text holds "[D-n]" spends n
// of the day's uses, kept in the sheet's [Dia] "TAL_" + id. Past the limit the player is
// asked; going on is logged and the master told. No widgets: the page, the actions
// service and the shapes form reach it through the hooks below.
//
//   TServicosDiario s = DiarioTalentos::ServicosPadrao();
//   s.Pergunta = [](const QString &texto, const QString &id) { ... question 232 ... };
//   DiarioTalentos::BaixaTalDia("12", false, s);

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

using Tabela = QVector<QStringList>;

struct TServicosDiario {
    Tabela talentos;    // the feat table (ColTalento) of the open character
    QString personagem; // its name
    QString campanha;   // its campaign id
    bool mestre = false;
    // dados.talento column of a feat (TALENTO, BENEFICIOS).
    std::function<QString(const QString &id, const QString &coluna)> Talento;
    // The benefit text of a feat for the class an origin names (its block, else BENEFICIOS).
    std::function<QString(const QString &id, const QString &origem)> TextoClasse;
    // The day counter: read, and written then saved (only that key travels).
    std::function<QString(const QString &chave)> LeDia;
    std::function<void(const QString &chave, const QString &valor)> GravaDia;
    std::function<void(const QString &texto)> LogTurn;
    // Question 232; the feat id goes with it and comes back with answer 233.
    std::function<void(const QString &texto, const QString &idTalento)> Pergunta;
    // "E", "MST", campaign, "0", command text.
    std::function<void(const QString &campanha, const QString &texto)> AvisaMestre;
};

namespace DiarioTalentos {

enum class TResultado { SemLimite, Contado, Perguntou, Excedido };

// The uses one activation spends: n of "[D-n]" (1 when not a number); 0 without a marker.
int Custo(const QString &beneficio);
// The "|MSG|" command text of an overuse.
QString AvisoExcesso(const QString &talento, const QString &personagem);
TResultado BaixaTalDia(const QString &idTalento, bool continua, const TServicosDiario &s);

// The open character's values and the program's routines; Pergunta is left to the caller.
TServicosDiario ServicosPadrao();

}

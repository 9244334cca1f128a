#pragma once
// The combat's experience award: for every party member not yet paid, the sheet's
// [Niveis] total, log and level, then the campaign's [XPTotal] and [XPs], then the
// tracker row marked "XP" and saved, and only then "|XP|<amount>|" to the player. A
// failure stops there: what was paid stays paid and marked, the rest waits for the next
// press. The turn log gets the combat's close.
//
//   TPremioXP p(grade, servicos);
//   TResultadoPremio r = p.Premia(listas);     // listas.grupo[i].xp as confirmed

#include "FimCombate.h"
#include "GradeIniciativa.h"

#include <QDate>
#include <QString>
#include <functional>

class IniStore;

struct TServicosPremio {
    std::function<void()> LerConf;
    std::function<bool(IniStore &store, const QString &id)> LerFicha;
    std::function<bool(IniStore &store, const QString &id)> GravaFicha;
    std::function<bool()> GravaConf;
    // The combat document with the tracker's rows written into it.
    std::function<bool()> GravaINI;
    std::function<void(const QString &tp, const QString &dest, const QString &idGrp, const QString &idDest,
                       const QString &comando)>
        Envia;
    std::function<void(const QString &personagem, const QString &texto)> LogTurno;
    // The name of a class or feat by its id (dados.classe CLASSE, dados.talento TALENTO).
    std::function<QString(const QString &tabela, const QString &campo, qint64 id)> Nome;
    std::function<QDate()> Hoje;
};
// The facade's: the server's documents, the channel, the rules database.
TServicosPremio ServicosPremioPadrao();

struct TResultadoPremio {
    int pagos = 0;          // members paid by this press
    bool completo = false;  // every party member is paid now
    QString erro;           // why the press stopped, naming the character
    QString log;            // the turn-log text written ("" when nothing was paid)
};

namespace PremioXP {
// Appends the entry for `somado` to a character's XP log; a blank log with a total
// above 0 starts with the total as its initial entry.
QString AcrescentaLog(const QString &log, int total, const QString &inicio, int somado, const QDate &hoje);
// The day's use counters of a sheet [Dia], one line each; "" without keys.
QString ResumoDiario(const QString &nome, const IniStore &ficha,
                     const std::function<QString(const QString &, const QString &, qint64)> &nomePorId);
}

class TPremioXP {
public:
    TPremioXP(TGradeIniciativa &grade, TServicosPremio servicos);

    // The campaign whose keys and players the award goes to, and its start date.
    QString idCampanha, inicio;

    // Pays the unpaid members (every member again when all were paid); an amount of a
    // character that is no whole number refuses the press before anything is written.
    TResultadoPremio Premia(FimCombate::TListas &listas);

private:
    void marca(const FimCombate::TMembro &m);
    TGradeIniciativa &m_grade;
    TServicosPremio m_s;
};

#pragma once
// Clearing a finished combat from the end-of-combat form: the server's rows in one call
// (LimparCombate), the campaign's creature benefit rows in the local database, the combat
// document and the tracker. Two routes: the grid route (nothing handed out) also purges
// the queued combat commands and the board's tokens, tells the group "|ALL|NEW|" and
// closes the board; the hand-out route leaves queue, tokens and board, and says "|NEW|".
//
//   TLimpezaFim l(grade);
//   if (!l.Limpa(TLimpezaFim::Rota::Grade, &erro)) ...   // nothing changed

#include "GradeIniciativa.h"

#include <QDate>
#include <QString>
#include <functional>

// What the clearing asks of the tracker and the board, which live with other forms.
struct TVizinhosFim {
    // The tracker shows its emptied grid: "Iniciar Combate", panels hidden, round box "0".
    std::function<void()> Reinicia;
    // The tracker's combat runs (its start button reads "Próximo").
    std::function<bool()> EmCurso;
    // The shared board is open on this copy / closes its session.
    std::function<bool()> VTTAberto;
    std::function<void()> VTTOFF;
};
TVizinhosFim &VizinhosFim();

struct TServicosLimpeza {
    // LimparCombate(id, outros, purga): false, with the reason, when nothing changed.
    std::function<bool(const QString &idCmp, const QString &outros, bool purga, QString *erro)> LimparServidor;
    // The campaign's creature benefit rows in the local rules database.
    std::function<bool(qint64 idCmp)> ApagaBenmon;
    std::function<bool()> GravaINI;
    std::function<void(const QString &tp, const QString &dest, const QString &idGrp, const QString &idDest,
                       const QString &comando)>
        Envia;
    std::function<QDate()> Hoje;
};
TServicosLimpeza ServicosLimpezaPadrao();

class TLimpezaFim {
public:
    enum class Rota { Grade, Entrega };

    TLimpezaFim(TGradeIniciativa &grade, TServicosLimpeza servicos);

    // The campaign cleared (Sessao().vID_CMP unless set) and its start date.
    QString idCampanha, inicio;

    // False, with the reason in *erro, when nothing was cleared. True once the server's
    // rows are gone; a later step that fails is reported in *aviso.
    bool Limpa(Rota rota, QString *erro, QString *aviso = nullptr);

private:
    TGradeIniciativa &m_grade;
    TServicosLimpeza m_s;
};

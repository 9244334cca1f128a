#pragma once
// Closing a character from one of its pages (the strip's close item of the advancement
// and identity pages): what to do, decided from the session alone. The page runs the
// steps in the order of the fields.
//
//   TFechamento f = Fechamento::Fechar({mestre, idPer, hubIdPer, formsProntos, ...});
//   if (f.calculoAtivos) ...; if (f.fechaVTT) ...; ...

#include <QString>
#include <optional>

struct TSituacaoFecha {
    enum Pagina { Niveis, Identidade, Itens };
    Pagina pagina = Niveis;
    bool mestre = false;
    QString idPer;       // the open character
    QString hubIdPer;    // the hub's EdtID_Per
    // The advancement page ends the visit once all sheet forms exist; the identity page
    // while the sheet form has not been shown since the assembly.
    bool terminaVisita = false;
    bool calculoMostrado = false; // the engine's form was shown (the master's recalculation)
};

struct TFechamento {
    bool calculoAtivos = false; // TFrmCamPer.CalculoAtivos
    bool fechaVTT = false;      // a player's open tabletop closed
    bool limpaPDJ = false;      // vPDJ cleared
    bool paraRetorno = false;   // the sheet form's poller stopped
    bool mostraHub = false;     // FormReady cleared, LimpaCamp, hub shown and ListaCP
    bool limpaPer = false;      // LimpaPer and the page closed
    bool mostraFicha = false;   // FormReady cleared, the sheet form shown
    bool operator==(const TFechamento &) const = default;
};

namespace Fechamento {

// The character in the hub's id box is the open one (and not empty).
bool NoHub(const QString &idPer, const QString &hubIdPer);

TFechamento Fechar(const TSituacaoFecha &s);

// The page closed with hit-point rolls not saved: the campaign log line for a player,
// none for the master or when nothing was rolled.
std::optional<QString> LogAbandono(const QString &logPendente, bool mestre);

}

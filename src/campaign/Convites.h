#pragma once
// The rules of a campaign's players and invitations that need no window: what the
// master's listing does with each invitation state, the kinds the inbox shows, the
// phone masks, the grids' height, the campaign rules page of the inbox, and the ten
// answer digits of a rating.

#include "Campanha.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Convites {

// --- the master's listing -------------------------------------------------------

enum class TAvisoMestre {
    Nenhum,
    Analise,        // "… aceitou o Convite Aberto …, e está aguardando sua análise e aprovação."
    SemPersonagem,  // "… aceitou o Convite Individual … Mas ainda não definiu o personagem."
    Recusou,        // error: "… recusou o Convite para participar dessa Campanha!"
    Criou,          // "… Aceitou o Convite e Criou seu personagem!"
};

// What one invitation row gives in the master's listing.
struct TPassoMestre {
    bool linhaConvite = false;   // a row of GridConvites
    bool linhaJogador = false;   // a "? Personagem ?" row of GridPlays
    int novoSit = -1;            // the state written back (-1: none)
    bool apagaConcluidos = false;  // the user's state-8 rows of the campaign go
    TAvisoMestre aviso = TAvisoMestre::Nenhum;
};

// sit: the state as read; comUsuario: the row names a user; comPersonagem: that
// user already has a player character listed in the campaign.
TPassoMestre PassoMestre(int sit, bool comUsuario, bool comPersonagem);

// --- the inbox --------------------------------------------------------------------

// The kind shown in the inbox's "Tipo" column ("" for states it does not list).
QString TipoConvite(int sit);
// The user's invitation preference: "0" none, "1" personal only, "2" all (also when empty or unknown).
int Preferencia(const QString &convite);

// --- phones -----------------------------------------------------------------------

// A pending personal invitation shows only part of the number, by its length.
QString FoneParcial(const QString &fone);
// The phone of a listing row: hidden ("** *****-****"), partial for state 1, else in full.
QString FoneListagem(const QString &fone, bool oculto, int sit);
// The phone of the row a new personal invitation adds: hidden "** ****-****".
QString FoneNovoConvite(const QString &fone, bool oculto);

// Height of a grid of `linhas` rows, its title row included.
int AlturaGrade(int linhas);

// --- the campaign rules page -------------------------------------------------------

struct TExtrasConvite {
    QString urlConvite;       // the master's invitation picture
    QString numConvidados;
    QString carDefOut;
    QString danoConsequencia;
    QString listar;
    QString testeRM;
};

// The "Regras Variaveis" text, one line each.
QStringList LinhasRegras(const TCampanha &c, const TExtrasConvite &x);
// A picture address the page may name: http or https with a host; anything else is left out.
bool ImagemPermitida(const QString &url);
// The whole page as HTML, every campaign text escaped.
QString PaginaRegras(const TCampanha &c, const TExtrasConvite &x);

// --- ratings ------------------------------------------------------------------------

// Whether question q (1..10) has option d (0..9).
bool OpcaoExiste(int q, int d);
// Ten digits from the chosen option of each question (-1 or a missing option: "0").
QString Digitos(const QList<int> &escolhas);
// The option of each question from stored digits (-1 where the digit names no option).
QList<int> Escolhas(const QString &digitos);

}

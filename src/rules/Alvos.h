#pragma once
// The combat target list: while a combat runs every copy in the campaign needs the same
// targets with their defences. The master's tracker grid is the source; ListaAlvos turns
// it into the campaign's campanha.alvos rows and the target array, ReadTargets reads
// those rows back into the array on any copy, and TargetField answers one field of a
// target by name.
//
//   Uteis::ListaAlvos(true);      // the tracker opened: also warn of unlisted combatants
//   Uteis::ReadTargets();
//   QString ref = Uteis::TargetField(QStringLiteral("Orc"), QStringLiteral("REF"));

#include "Beneficios.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// Columns of the target array, each row fourteen texts.
namespace ColAlvo {
inline constexpr int NOME = 0;
inline constexpr int TIPO = 1;
inline constexpr int ID_PER = 2;
inline constexpr int POS = 3;
inline constexpr int ID_MON = 4;
inline constexpr int ALI = 5;
inline constexpr int TEND = 6;
inline constexpr int CA = 7;
inline constexpr int RM = 8;
inline constexpr int VON = 9;
inline constexpr int REF = 10;
inline constexpr int FRT = 11;
inline constexpr int RD = 12;
inline constexpr int GRP = 13;
inline constexpr int Colunas = 14;
}

// The target array of this process: replaced as a whole by every rebuild or read, emptied
// when the campaign is closed. The group flag is set while some row has a group.
QVector<QStringList> &vAlvos();
bool &vGrupoAlvos();

namespace Uteis {

// The field names of TargetField, in the array's order ("FORT" also reads FRT).
const QStringList &CamposAlvo();

// The two-letter code of a tracker alignment text ("Caótico/Mau" -> "CM"); "" for any
// other text.
QString CodigoTendencia(const QString &tendencia);

// The target list's id of a tracker row's key: "Inv_12_3" -> "12", "MON_5" -> "5",
// "7" -> "7". A row and its target entry share it whatever name either shows.
QString ChaveAlvo(const QString &chaveGrade);

// Rebuilds the current campaign's target list and the target array from the tracker grid
// (EstadoBeneficios().grade). The server replaces the whole list in one step, so readers
// see the old list or the new one; a failure leaves the old list and goes to the error
// buffer. A copy without the tracker grid changes nothing. With aviso set, the master is
// told which combatants are not listed.
void ListaAlvos(bool aviso);

// Fills the target array from the current campaign's list; outside a campaign, the one
// row of the open character.
void ReadTargets();

// One field of the first row of the array named `nome` (exact): TIPO, POS, ID_MON, ALI,
// TEND, CA, RM, VON, REF, FRT (or FORT), RD, GRP; "" for any other field or name.
QString TargetField(const QString &nome, const QString &campo);

}

// The open character's defences that only its recalculation knows: the armour-class field
// of its combat summary and its spell resistance.
struct TDefesasAlvo {
    QString ca;
    int rm = 0;
};

// What the target list reaches outside the rules engine; the character engine plugs the
// server in (ResumoCombate::Instala). Unset, nothing is read or written.
struct TLigacoesAlvos {
    // Record text of campanha.alvos rows under a condition.
    std::function<QString(const QString &condicao)> ler;
    // Replaces campaign `idCampanha`'s whole list with `linhas` (fourteen values a row,
    // ID_PER, TIPO, NOME, POS, ID_MON, ALI, TEND, CA, RM, VON, REF, FRT, RD, GRP); throws
    // std::exception with the server's message when it was not replaced.
    std::function<void(const QString &idCampanha, const QJsonArray &linhas)> grava;
    // The open character's defences, for the list outside a campaign.
    std::function<TDefesasAlvo()> defesas;
};
TLigacoesAlvos &LigacoesAlvos();

#pragma once
// The master's small tools on the tracker, without widgets: the communication refresh's
// report, the turn countdown, what "Ficha" opens for a combatant, and the hand-over of a
// character to another player for a while (a server grant, then "|CONTROL|").
//
//   const QString r = FerramentasMestre::RelatorioRefresh(Sessao());  // "" when all clear
//   grade.SetCell(ColunaGrade::CNT, l, FerramentasMestre::Contagem(grade.Cell(ColunaGrade::CNT, l), "3"));
//   const auto f = FerramentasMestre::DecideFicha(grade, linha, ChkNewInst->isChecked());
//   const auto r = FerramentasMestre::Controle(grade, linha, escolha);   // r.tipo: alert, error or done

#include "GradeIniciativa.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct TSessao;

// The grant methods the hand-over reaches; tests fake them. Each throws with the
// server's reason when refused.
struct TFontesControle {
    std::function<qint64(qint64 idPer, qint64 idUsuario)> Conceder;
    std::function<bool(qint64 idConcessao)> Revogar;
};
TFontesControle &FontesControle();

// The master document's loader and saver (Uteis::LerMST and Uteis::GravaMST when unset).
struct TFontesMestre {
    std::function<bool()> LerMST;
    std::function<bool()> GravaMST;
};
TFontesMestre &FontesMestre();

namespace FerramentasMestre {

// "\rCrinado = True", "\rvMontando = True", "\rvCallDano = …", "\rvPDJ = True",
// "\rvMestre = False": the flags that would stop the master's poll or say this copy is not
// the master's; "" when none.
QString RelatorioRefresh(const TSessao &s);

// The countdown cell: its "TUR" tag set to the typed count, the other tags kept.
QString Contagem(const QString &celula, const QString &turnos);
QString ConfirmaContagem(const QString &nome, const QString &turnos);

// A creature's name as the bestiary lists it: without a state prefix ("Morto - ") and
// without what follows "_" ("Orc_3").
QString NomeCriatura(const QString &nome);
// The character id in column 7 of a character's or an ally's row (allies: the last part
// of "PDJ_12_5"-like keys); none unless it is a whole number above 0.
std::optional<qint64> IdFicha(const QString &coluna);

struct TFicha {
    enum class Tipo { Nada, Criatura, Aqui, NovaCopia };
    Tipo tipo = Tipo::Nada;
    QString nome; // Criatura: the name searched
    qint64 id = 0; // Aqui, NovaCopia
};
// What "Ficha" opens for the row: the bestiary for a creature or troop, the character in
// this copy, or a second copy (never for an ally).
TFicha DecideFicha(const IGradeIniciativa &grade, int linha, bool novaInstancia);
// The arguments of a second copy of the program for that character.
QStringList ArgumentosCopia(qint64 idPer);
// The first of the bestiary's names equal to the searched one; -1 when none.
int PrimeiraCriatura(const QStringList &nomes, const QString &nome);

// Records a person in the master document's [NPC]: read afresh (entries another copy
// wrote meanwhile are kept), key QTDE gets the entry and QTDE grows, "--" (98 hyphens)
// goes last again, and the document is saved. False when it could not be read or saved.
bool RegistraNPC(const QString &entrada);
inline const QString LinhaFim = QString(98, u'-');

// The player picked in CmbControl (from ListarMembros).
struct TEscolhaControle {
    QString usuario;
    qint64 idPer = 0;     // that player's own character in the campaign
    qint64 idUsuario = 0;
};

struct TResultado {
    enum class Tipo { Alerta, Erro, Feito };
    Tipo tipo = Tipo::Alerta;
    QString texto;
};

// Hands the row's character to the chosen player: refuses no choice, a row that is no
// character ("PDJ"/"PDM") and the character's own player; asks the server for the grant,
// then tells that player's copy with "|CONTROL|" + id + "|". A refused grant or send is
// reported as such (a send that fails takes the grant back).
TResultado Controle(const IGradeIniciativa &grade, int linha, const std::optional<TEscolhaControle> &escolha);

}

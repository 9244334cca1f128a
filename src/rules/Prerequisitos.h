#pragma once
// Prerequisite strings of classes and feats ("<BBA>6|<TAL>12,ou,15|") checked against the
// open character, and the readable list of what it is missing.
//
//   Uteis::RelatorioPrereqs() = QStringLiteral("*");   // "" when no list is wanted
//   TResultadoPrereqs r = Uteis::CheckPrereqs(pre + Uteis::ClassSkillPrereqs(id), "P");
//   if (!r.atende) show(r.relatorio);                 // "Talento: Esquiva, Força 13 ou maior"
//
// The character's values come from EstadoPersonagem(), PersonagemRegras() and the open
// sheet ([Persona] Sexo, [Imprimir] CA_NAT); the levels form only through IFormNiveis.

#include <QString>

class IFormNiveis;

struct TResultadoPrereqs {
    bool atende = true;
    // The report as CheckPrereqs left it ("" when none was asked for).
    QString relatorio;
};

namespace Uteis {

// The program-wide prerequisite report. Entries are appended only while it is not empty.
QString &RelatorioPrereqs();

// Whether the owner meets the string: "P" is the open character, any other owner meets
// everything. Handles the three kinds of alternative, then trims the report's seed and
// its last ", ".
TResultadoPrereqs CheckPrereqs(const QString &texto, const QString &dono);

// One alternative, tag by tag in the fixed order; stops at the first failed tag.
bool DescribePrereqs(const QString &texto, const QString &dono);

// A feat's whole requirement: its PRE_REQUISITOS and, for an epic feat (TIPO "Épico"),
// the 21st character level every epic feat asks, which the rows do not repeat.
QString FeatPrereqs(const QString &tipo, const QString &preRequisitos);

// The class's required skills as one "<PRC>" item ("<PRC>4[5](Fogo),9[2]|"); "" when none.
QString ClassSkillPrereqs(const QString &idClasse);

// The levels form while its page exists (null otherwise): its feat grid decides "<PNV>".
IFormNiveis *&FormNiveisPrereqs();

// Points LigacoesRegras().checaPrereqs and prereqsPericias at the routines above.
void LigaPrereqs();

}

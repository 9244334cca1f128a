#pragma once
// Reading helpers the roster builders' files share (defined in Elenco.cpp).

#include <QString>
#include <initializer_list>
#include <optional>

namespace ElencoComum {

QString tag(const QString &texto, const char *nome);
// A key of the combat document in memory.
QString ini(const QString &secao, const QString &chave);
// Rows of a bound statement on the rules database as record text; a failure is logged
// and reads as no row.
QString regras(const QString &sql, std::initializer_list<qint64> valores);
// The catalogue row of a creature or template by an id read from a cell or a summary.
QString registroPorId(const char *tabela, const QString &id);
// dados.classe ID of a class name, 0 when none.
int idClasse(const QString &nome);
int inteiro(const QString &texto, int padrao = 0);
// The base attack a class gives at a level: its progression (dados.classe BBA: 20 full, 15
// three quarters, 10 half) over 20 times the level, truncated; nullopt for no such class.
std::optional<int> baseDeClasse(int classe, int nivel);
void traco(const char *nome);

// A feat id into the sorted list: a feat whose effects stack (Uteis::TalentoAcumula) goes in
// once more for each taking, any other stays once (ElencoPDM.cpp).
QString insereTalento(const QString &id, const QString &lista);
// The feats of a class below a level, inserted into lista (ElencoPDM.cpp).
QString talentosDeClasse(int classe, int nivel, QString lista);
// The catalogue feats of a creature, and of its template when idMod is at least 1; a
// template's feat goes in only when the creature lacks it.
QString talentosDeCatalogo(const QString &idMon, const QString &idMod, QString lista);

}

#pragma once
// Typed readers of the class rules tables (dados.classe, dados.classe_arm). Class ids are
// bound as whole numbers; a failed statement is reported like every rules read and
// answers as no row.
//
//   if (auto c = RegrasClasse::Classe(12)) pv = c->dado;

#include <QList>
#include <QString>
#include <optional>

struct TClasseRegras {
    qint64 id = 0;
    QString nome;      // CLASSE
    QString abrev;     // ABREV
    QString tipo;      // "Inicial", "Prestígio", "Épico", "Raça"
    int dado = 0;      // digits of DV (Uteis::HitDie)
    int bba = 10;      // twentieths of a point per class level
    bool fortBoa = false;
    bool reflBoa = false;
    bool vontBoa = false;
    int pericias = 0;  // PRC_NIV
    QString atributos; // ATRIBUTOS, six rank digits
    QString armSim, armCom, armExo; // lower case
    QString preRequisitos;
    bool operator==(const TClasseRegras &) const = default;
};

namespace RegrasClasse {

// The value forms of the columns.
int BBA(const QString &valor);         // empty or unreadable: 10
bool SalvaBoa(const QString &valor);   // "12" is a good save
bool ArmasPorLista(const TClasseRegras &c); // some weapon column says "lista"

std::optional<TClasseRegras> Classe(qint64 id);
// The weapons of dados.classe_arm for a class whose weapon columns say "lista"; empty
// for any other class.
QList<qint64> Armas(const TClasseRegras &c);

}

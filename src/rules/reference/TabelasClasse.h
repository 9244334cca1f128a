#pragma once
// The tables under a class page: the level table (base attack, saves, class features)
// and the spells per day and spells known, as plain rows the form copies into its grids.
// Row 0 of every table is its title row; row n is class level n.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace Descricoes {

using TGrade = QVector<QStringList>;

struct TTabelasClasse {
    bool classe = false; // a class page filled them
    TGrade niveis;       // GridCLA: title and one row per level shown
    TGrade dia;          // GridDia: empty when the class has no spells per day
    TGrade con;          // GridCon: empty when the class has no spells known
};

// Base attack at level n for BBA "20", "15" or "10"; empty for any other value.
QString ValorBBA(const QString &bba, int n);
// Save at level n for a good ("12") or poor ("6") progression; empty otherwise.
QString ValorResistencia(const QString &resistencia, int n);
// What follows a feature's name in the level table.
QString SufixoHabilidade(const QString &bonus, const QString &desc, const QString &dia);

// The level table from the class's progressions and its classe_niv_tal rows (record text,
// ordered by level); `nomeTalento` names a feat id.
TGrade GradeNiveis(const QString &bba, const QString &fort, const QString &refl, const QString &vont,
                   const QString &tipo, const QString &registroTalentos,
                   const std::function<QString(const QString &)> &nomeTalento);

// Spells per day and known from the classe_niv rows (record text, ordered by level).
// A table the class does not have comes back empty.
struct TGradesMagia {
    TGrade dia;
    TGrade con;
};
TGradesMagia GradesMagia(const QString &registroNiveis);

// The class's weapon and armour use; `armas` lists the class's own weapons.
QString FraseArmas(const QString &nome, const QString &registroClasse, const QStringList &armas);
// The spellcasting sentence; `listaDe` is the name of the class whose spell list is used.
QString FraseMagias(const QString &nome, const QString &registroClasse, const QString &listaDe);
// "Acrobacia (Des), Conhecimento (Arcano)(Int)." from (skill, sub-type, ability) rows.
struct TPericiaClasse {
    QString pericia;
    QString tipo;
    QString atributo;
};
QString ListaPericias(const QList<TPericiaClasse> &pericias);

}

#pragma once
// The target's ways to weather an incoming attack (saves, evasion, damage reduction,
// spell resistance, resistances, immunities, vulnerabilities) and the two sums the
// damage form takes straight from the record's dice line: the extra dice a creature
// immune to critical hits does not take, and the elemental dice its resistances cut.
// Plain functions over texts; the form only shows what they give.

#include <QList>
#include <QString>
#include <QStringList>

namespace Recepcao {

struct TEntradaMitigacao {
    QString descricao;
    QString valor;  // its digits are what a click puts into the reduction field
};

// At most eight entries, four per column pair; the second pair shows from the fifth.
inline constexpr int MaxEntradas = 8;
inline constexpr int EntradasPorPar = 4;

// Appends the entries of a working list ("desc;desc;...") while there is room. Each
// value is read from its own entry: the text before its "/" ("RD: 5/mágica" -> "RD: 5"),
// the whole entry when it has none.
void EscreveEntradas(QList<TEntradaMitigacao> &grade, const QString &lista);
// One entry (name, digits of the complement) while there is room.
void AdicionaEntrada(QList<TEntradaMitigacao> &grade, const QString &descricao, const QString &valor);

// "RD: 5/mágica e 10/frio" as working-list entries "RD: 5/mágica;RD: 10/frio;" ("" for blank).
QString EntradasRD(const QString &rd);

// A special quality or rules row that is a resistance, immunity or vulnerability.
bool QualidadeMitiga(const QString &nome);

// A creature of the master's copy: the tracker's reduction text, its rules rows
// (dados.monstro and dados.modelo RD + RD_TIPO) and its special qualities (NOME, COMPLEMENTO).
struct TCriaturaMitigacao {
    QString rdRastreador;
    QString rdMonstro, rdTipoMonstro;
    QString rdModelo, rdTipoModelo;
    QList<QPair<QString, QString>> especiais;
};

struct TFontesMitigacao {
    // The save fields of the record and what a success does.
    QString fort, ref, von, eft;
    bool temFort = false, temRef = false, temVon = false;
    QStringList talentos;  // the character's feat ids
    bool jogador = false;  // a player's copy (the sheet's sources), else the master's
    QString rd;            // the character's reduction text
    int rm = 0;            // spell resistance
    QList<QPair<QString, QString>> qualidades;  // the character's special qualities
    QList<TCriaturaMitigacao> criaturas;         // the tracker rows hit (master's copy)
};

QList<TEntradaMitigacao> Mitigar(const TFontesMitigacao &f);

// What a click on an entry does.
struct TCliqueMitigacao {
    bool mudaReducao = false;  // the reduction field gets `reducao`
    QString reducao;
    bool nega = false;  // the damage is denied (vNega)
};
struct TEstadoClique {
    int totalNormal = 0;
    bool ultimoTesteSucesso = false;  // TstResult
    bool temRef = false;
    QString eft;
};
TCliqueMitigacao CliqueMitigacao(const TEntradaMitigacao &e, const TEstadoClique &s);

// An element name as compared: lower case, no accents, the old spellings read as today's.
QString NormalizaElemento(const QString &elemento);

// The results of a die type's group in the dice line ("1d8+3(5)2d6(4,6)", "d6" -> 4, 6).
QList<int> ResultadosDado(const QString &ddn, const QString &dado);

// Damage of the NID dice (extra damage a creature immune to critical hits does not take):
// per item, the last results of its die's group in DDN, where the extra dice follow the
// weapon's own.
int SomaNID(const QString &nid, const QString &ddn);

// Elemental mitigation of the DELE dice (and of the NID dice when `comNid`) against the
// entries: positive, points taken off; negative, points added by a vulnerability.
int MitigaElemental(const QString &dele, const QString &nid, bool comNid, const QString &ddn,
                    const QList<TEntradaMitigacao> &grade);

}

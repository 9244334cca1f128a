#pragma once
// The ally record in the character's sheet: the keys a save writes in their order, the
// favourite and options, the print summary's key, the restore of a saved ally into the
// form's tables, and the search of a favourite ally by name, key or creature. The save
// itself goes through TServicosRegistro, so that the sheet and the combat document are
// each written by their own store routine and a refusal is reported, never hidden.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace Aliados {

// The form's values at the save.
struct TRegistroAliado {
    QString raca, dv, nome, chave;
    std::array<QString, 6> atributos;
    QString pv, modelo;
    QString armadura;   // "" without armour
    int bonus = -1;     // CmbARDBON's position: 0 "OP", 1 "+1" .. 5 "+5", -1 none
    QString classe;
    // The skill table (row i the skill of id i: id, name, kind, ranks, ability, -, bonus, ...)
    // and the feat table (50 rows: id, name, kind).
    QVector<QStringList> pericias;
    QVector<QStringList> talentos;
};

// The record's keys in the table's order; only skills whose ranks hold a digit and feat
// slots whose id holds one.
QList<QPair<QString, QString>> ChavesRegistro(const TRegistroAliado &r);

// "Couro|2" for "Couro" with "+2"; "" without armour. And back: the armour and the position.
QString TextoArmadura(const QString &armadura, int bonus);
QPair<QString, int> LeArmadura(const QString &texto);

// The key of [Imprimir] the ally's print summary goes under: the kind for a familiar, a
// companion and a mount, "Animal" for the pet source; "" for none.
QString ChaveImpressao(const QString &tipo, const QString &fonte);

// The saved skills and feats put back into the form's tables; le reads a key of the record.
void RestauraPericias(QVector<QStringList> &tabela, const std::function<QString(const QString &chave)> &le);
void RestauraTalentos(QVector<QStringList> &tabela, const std::function<QString(const QString &chave)> &le);

// The ally kinds in the order the search tries them.
const QStringList &TiposAliado();

// A favourite ally found by RecuperaAliado's rule.
struct TFavorito {
    QString tipo;    // the ally kind
    QString fonte;   // the favourite source, blanks as "_" (the record's section)
    QString chave;   // the record's vTPINI
};
// "Rex (ferido)" → "Rex".
QString NomeSemObservacao(const QString &nome);
// The first kind whose favourite record has this Nome, else this vTPINI, else this Raça.
std::optional<TFavorito> ProcuraFavorito(const QString &nome,
                                         const std::function<QString(const QString &secao, const QString &chave)> &le);

struct TServicosRegistro {
    std::function<QString(const QString &secao, const QString &chave)> Le;
    // "G" writes, "D" deletes one key of the sheet store.
    std::function<void(const QString &op, const QString &secao, const QString &chave, const QString &valor)> Grava;
    std::function<bool()> GravaFicha;
    // The ally's entry of the combat document: an error in words, "" when stored.
    std::function<QString(const QString &chave, const QString &resumo, const QString &antiga)> GravaAliados;
};

struct TSalvaAliado {
    TRegistroAliado registro;
    QString tipo, fonte;          // ally kind and source (the record's section)
    bool allAni = false, allCri = false;
    QString resumo, resumoImpressao;
    // Outside any campaign there is no combat document: the record alone is the save.
    bool emCampanha = true;
};

// The save: the record (its old skill and feat keys erased first), the favourite and the
// options, the print summary, the sheet to the server, then the ally's entry of the combat
// document. "" when both stores were taken, else what failed.
QString SalvaAliado(const TSalvaAliado &s, const TServicosRegistro &servicos);

}

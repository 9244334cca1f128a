#pragma once
// The city document (the place document of a city) as the city editor reads and writes
// it: the general keys with their change-log labels, the races, temples, organisations
// and notable people, the editor's value lists, the summary and the two texts.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class IniStore;

namespace Cidade {

const QStringList &Economias();
const QStringList &Poderes();
const QStringList &Ocultos();
const QStringList &Tendencias();  // default "Neutro Autêntico"
const QStringList &Idiomas();     // item 0 "Dois" is the slot a stored language outside the list takes
const QStringList &Racas();

struct TChave {
    const char *chave;
    const char *rotulo;          // null: not logged
    const QStringList *lista;    // null: free text
};
// [Geral] after Nome, in the order written.
const QList<TChave> &Chaves();

struct TCidade {
    QString nome;
    QMap<QString, QString> geral;  // by key; a choice outside its list is ""
    QList<QPair<QString, QString>> racas;  // race, percentage
    QString idioma, placas;
    QStringList templos, organizacoes;
    QList<QStringList> pdm;  // post, race, name, sex

    bool operator==(const TCidade &) const = default;
};

// The editor's values of a stored document; without a sharing choice, the row's COMUM.
TCidade Le(const IniStore &store, int comumDaLinha);
// Writes the city into the store and answers the change list ("label old para new | ").
QString Grava(IniStore &store, const TCidade &c);

// "Tipo em Região - Título", each part only when it is there.
QString Resumo(const TCidade &c);
QString Descricao(const QString &historia, const QString &legais);
QPair<QString, QString> LeDescricao(const QString &descricao);  // history, local questions

}

namespace Cidade {

// A city's save: the name made unique in its world, the document, the row (texts as
// values), and for a user other than the owner the change log through the server. Every
// step must pass.
struct TSalvar {
    QString idCidade;  // "0" inserts
    QString dono, usuario, campanha, idMundo;
    TCidade cidade;
    int comum = 3;
    QString longitude, latitude;  // decimal comma or point
    QString historia, legais;
};
struct TSalva {
    bool ok = false;
    QString idCidade;
    QString nome;  // as saved (with its "_n" when the world had it)
    QString erro;
};
TSalva Salvar(TSalvar s);

}

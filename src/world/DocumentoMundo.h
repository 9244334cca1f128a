#pragma once
// The world document (the place document of a world or plane) as the world editor reads
// and writes it: every key with its loading default, its value for a new world and its
// change-log label; the fixed lists of the editor's choices; who may change a world; and
// the save of a world's row, document and change log.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class IniStore;

namespace Locais {

// The sharing choices (COMUM 0 to 3), one table for worlds, cities, shops and guilds.
const QStringList &Compartilhamentos();

// A place's save after its document was written into its store: the row (texts travel as
// values; id "0" inserts), the document of kind `tipo` ("Mundo", "Cidade"), and for a user
// other than the owner the change list through the server, which dates and signs it.
struct TGravacao {
    bool ok = false;
    QString id;
    QString erro;
};
TGravacao Grava(const QString &id, const QString &tipo, const QString &campos, const QStringList &valores,
                bool proprio, const QString &alteracoes);

}

namespace Mundo {

// What a key's control is: free text, or a choice among a list.
enum class TLista {
    Texto,
    Planos, Cenarios, Tendencias, Magias, Panteoes, Divindades,
    GravidadeTipos, GravidadeForcas, Estacoes, Tempos, Venenoso, Aguas, Compartilhamento,
};

struct TChave {
    const char *secao;
    const char *chave;      // exactly as stored ("Estaçoes", "Porçao_de_Ýgua")
    const char *controle;   // the editor's control
    TLista lista;
    const char *padrao;     // when loading a document without it
    const char *novo;       // for a new world
    const char *rotulo;     // change-log label; null: not logged
};

// Imagem .. Divindade of [Geral], then Gravidade_Tipo .. Compartilhamento of [Tecnicos].
const QList<TChave> &Chaves();
const TChave *Chave(const QString &controle);

const QStringList &Planos();
const QStringList &Tendencias();
const QStringList &Magias();
const QStringList &GravidadeTipos();
const QStringList &GravidadeForcas();
const QStringList &Estacoes();
const QStringList &Tempos();
const QStringList &Venenoso();
const QStringList &Aguas();

// The catalogue's lists: settings in id order, pantheons ("Próprio" and "Outros" last),
// the chosen pantheon's deities.
struct TCatalogo {
    QStringList cenarios, panteoes, divindades;
};
QStringList Lista(TLista l, const TCatalogo &c);

// Control name -> text; a choice outside its list is "" (no selection).
using TValores = QMap<QString, QString>;

// The editor's values for a stored document; a key it lacks takes its loading default,
// and a document without a sharing choice shows the row's own COMUM.
TValores Carrega(const IniStore &store, const TCatalogo &c, int comumDaLinha);
// The values of a new world.
TValores Novo(const TCatalogo &c);
// A stored text shown in its list, or "" when the list lacks it.
QString NaLista(TLista l, const TCatalogo &c, const QString &valor);

// Writes the values into the store in the keys' order with the "-" separators, and
// answers the change list: one "label old para new | " per logged key whose text
// changed. A choice without selection is written empty and logs nothing.
QString Grava(IniStore &store, const TValores &valores, const QString &nome, const QString &tipo);

// The regions ([Locais]): five fields each.
QList<QStringList> Regioes(const IniStore &store);
void GravaRegioes(IniStore &store, const QList<QStringList> &regioes);

// Who may change the world: its owner; under COMUM 2 access above 3; under COMUM 3
// everyone. Name, sharing and deletion are the owner's.
struct TDireitos {
    bool editar = false;
    bool proprio = false;
};
TDireitos Direitos(const QString &dono, const QString &usuario, int comum, int acesso);

// The menu's label: NOME alone when it says its kind, else the kind with NOME in brackets.
QString Rotulo(const QString &tipo, const QString &nome);

// The first free name among nome, nome_1, nome_2, ...; `usado` tells whether a name is
// taken by another world.
QString NomeLivre(const QString &nome, const std::function<bool(const QString &)> &usado);

// A world's save: the row (texts as values), the document, and for a user other than
// the owner the change log through the server. Every step must pass.
struct TSalvar {
    QString idMundo;    // "0" inserts
    QString dono, usuario, campanha;
    QString nome;
    int comum = 1;
    QString idCenario = QStringLiteral("1");
    QString resumo, descricao;
    QString alteracoes;  // from Grava
};
struct TSalvo {
    bool ok = false;
    QString idMundo;
    QString erro;
};
TSalvo Salvar(const TSalvar &s);

inline const char *const kSeparador = "---------------------";

// The deletion of a world with its cities and their places. The server checks again that
// the caller created it and that no campaign uses it; `soVerificar` deletes nothing.
// `erro` holds the server's refusal, in its own words.
struct TExclusao {
    bool ok = false;
    QString erro;
};
TExclusao Excluir(const QString &idMundo, bool soVerificar);
inline const char *const kFalhaExcluir = "Falha ao Excluir tente novamente!";

// Makes the world the campaign's world (the campaign row's ID_MUN; its master only, which
// the server checks) and logs "Definido Mundo Atual: " + name in the turn log.
bool DefinePrincipal(const QString &idCampanha, const QString &idMundo, const QString &nome);

}

namespace Mundo {
// The catalogue from the rules database: settings by id, the pantheons of the settings and
// deities followed by "Próprio" and "Outros", and the deities of `panteao`. An unreadable
// database gives empty lists.
TCatalogo LeCatalogo(const QString &panteao);
QStringList Divindades(const QString &panteao);
}

#pragma once
// The master's named links of a campaign: the [Links] records of the master document,
// the guess of where a link opens, and the commands that send one to the group or to one
// character. No widgets.
//
//   [Links] QTQ=2, 0=<NM>address</NM><LK>name</LK>, 1=..., --=dashes

#include <QList>
#include <QString>
#include <QtGlobal>

class IniStore;

namespace LinksCampanha {

// The address box takes at most kMaxDigitado typed characters and the name field kMaxNome;
// a link travels with its first kMaxEnviado characters.
constexpr int kMaxDigitado = 490;
constexpr int kMaxEnviado = 500;
constexpr int kMaxNome = 100;

struct TLink {
    QString nome;
    QString endereco;
    bool operator==(const TLink &) const = default;
};

// One record: "<NM>" address "</NM><LK>" name "</LK>", "&", "<" and ">" escaped in both.
QString Registro(const TLink &l);
TLink LerRegistro(const QString &registro);

// Why an address may not be saved, opened or sent ("" when it may): http or https with a
// host only, one line. The address is taken trimmed.
QString RecusaEndereco(const QString &endereco);

// Whether the program's own viewer opens the address (a picture or a document by its
// name, exact case), else the desktop's browser.
bool AbreNoApp(const QString &endereco);

// [Links] of the store: QTQ records (0 when absent or not a number).
QList<TLink> Ler(IniStore &mst);
// [Links] QTQ and every record written, [Missoes] "--" rewritten last.
void Grava(IniStore &mst, const QList<TLink> &links);
// The link at `indice` removed: [Links] erased and written again, "--" last.
void Remove(IniStore &mst, QList<TLink> &links, int indice);

// "|ALL|LNK|" address, cut at kMaxEnviado ("|APP|TIT|" name when the program opens it) "|".
QString ComandoGrupo(const TLink &l, bool noApp);
// The same for one character: "|" id "|LNK|" ...
QString ComandoPersonagem(qint64 idPer, const TLink &l, bool noApp);

}

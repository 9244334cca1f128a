#pragma once
// Saving the creature of the editor: the typed creature built from the fields, its save
// on the server (SalvarCriatura, one transaction) and its mirror in the local rules
// database under the server's ids; and the copy of a creature someone else shared.
//
//   SalvaCriatura::TSalva s = SalvaCriatura::Padrao();
//   QString dito = SalvaCriatura::Salvar(editor, s);   // the message to show

#include "EditorCriatura.h"

#include <QJsonObject>
#include <QString>
#include <functional>

namespace SalvaCriatura {

// The creature as the server's save takes it, or why it could not be built.
struct TMontagem {
    bool ok = false;
    QString erro;        // names the field whose text is not a number
    QJsonObject criatura;
};

// What the save needs outside the editor; tests fake the server.
struct TSalva {
    qint64 usuario = 0;
    // SalvarCriatura: the answer {"id", "data_at", "filhos"}; throws with the reason.
    std::function<QJsonObject(const QJsonObject &criatura)> servidor;
};
// The signed-in user and the real server.
TSalva Padrao();

// Steps of the save, each usable alone.
TMontagem Monta(const EditorCriatura::TEditor &e, const EditorCriatura::TLeituraEditor &leitura);
// Writes the creature and its child rows into the local rules database under the
// server's ids, all or nothing; throws Sql::Erro (nothing written) on failure.
void Espelha(const QJsonObject &criatura, const QJsonObject &resposta, qint64 usuario);
// The whole save; the message to show. The edited id becomes the saved creature's.
QString Salvar(EditorCriatura::TEditor &e, const TSalva &s);

// Copies shared creature `id` into the local rules database when it is missing or older
// than the server's. False (and the previous copy whole) when the copy failed; the
// message then is in `erro`. Ids of 9999 or less are the catalogue's: nothing to do.
bool Baixar(qint64 id, QString *erro = nullptr);

}

#pragma once
// What a click on the tracker grid switches, without widgets: the side question and its
// answer, the "Listar" mark, and the campaign's people for the notes panel and the
// messaging, picture and control boxes.
//
//   auto q = SelecaoGrade::PerguntaLado(grade, linha);   // ask q.texto, keep q.chave
//   SelecaoGrade::MudaLado(grade, chave);                 // answer "Sim"
//   QString alerta = SelecaoGrade::AlternaListar(grade, linha);
//   TPessoas p = SelecaoGrade::ListarNPCs();

#include "GradeIniciativa.h"

#include <QJsonArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// What the people list reads outside the grid; tests fake it.
struct TFontesPessoas {
    // Loads the master document (Uteis::LerMST).
    std::function<bool()> LerMST;
    // Loads a place document (Uteis::LerLocal: "Cidade" or "Comercio").
    std::function<bool(const QString &id, const QString &tipo)> LerLocal;
    // Rows of a server table as record text (Uteis::SelectRows).
    std::function<QString(const QString &banco, const QString &tabela, const QString &campos, const QString &condicao)>
        Servidor;
    // ListarMembros of a campaign.
    std::function<QJsonArray(const QString &idCmp)> Membros;
};
TFontesPessoas &FontesPessoas();

struct TPessoas {
    // Rows of GridNPCs: the name, then role and place.
    QVector<QPair<QString, QString>> npcs;
    // CmbSendTo and CmbImgs ("Todos" first), and CmbControl ("user|character").
    QStringList enviarPara;
    // The character id of each entry of enviarPara (0 for "Todos").
    QVector<qint64> idsEnviar;
    QStringList controle;
    // Each entry of controle's player character and user ids.
    QVector<qint64> idsControle, usuariosControle;
};

namespace SelecaoGrade {

// A row's key that a re-sort does not change: owner key, "|" and column 25.
QString ChaveLinha(const TGradeIniciativa &grade, int linha);
// The row holding that key now; 0 when none does.
int LinhaDaChave(const TGradeIniciativa &grade, const QString &chave);

struct TPergunta {
    QString texto;
    QString chave;
};
// "Defnir <name> como <the other side>?" and the key of the row asked about.
TPergunta PerguntaLado(const TGradeIniciativa &grade, int linha);

// Switches the side of the combatant with that key, keeps it in the combat document's
// [PDM] under its id and rebuilds the target list. False when no row has the key.
bool MudaLado(TGradeIniciativa &grade, const QString &chave);

// The "Listar" mark: "S" becomes "N" (answering the alert to show), anything else "S"
// (answering ""); the target list is rebuilt either way.
QString AlternaListar(TGradeIniciativa &grade, int linha);

// The campaign's people: its non-player characters, the master's own names, the people
// of the current city and its shops, and the players.
TPessoas ListarNPCs();
// Only the players' boxes (enviarPara, idsEnviar, controle).
TPessoas ListarJogadores();

}

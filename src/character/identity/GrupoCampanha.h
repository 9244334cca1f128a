#pragma once
// The campaign members grid of the identity page from the server's ListarGrupo answer:
// row 0 the titles, then the master, each player character and each member still without
// one. What reaches the grid is what the server chose to answer; nothing is decoded here.
//
//   const QList<QStringList> linhas = GrupoCampanha::Linhas(Uteis::ServerCall("ListarGrupo", {id}).toObject());

#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace GrupoCampanha {

// Columns: user id, character id, phone, user name, character, status line (the master's
// e-mail on his row).
inline constexpr int ColUsuario = 0;
inline constexpr int ColPersonagem = 1;
inline constexpr int Colunas = 6;

QStringList Titulos();
QList<QStringList> Linhas(const QJsonObject &resposta);

}

#pragma once
// What every campaign form test sets up the same way against the world's tavro-server:
// a fresh session on it, the document store that goes to it, and the message dialog
// the forms answer through.

#include "JogoServidor.h"
#include "ServerCall.h"
#include "World.h"

#include "Campanha.h"
#include "Consulta.h"
#include "DocumentStore.h"
#include "FrmModulo.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Trace.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <memory>

namespace test {

// A new session and campaign, the local database in `pasta`, talking to the world's server.
inline void SessaoNoServidor(const QTemporaryDir &pasta, World &w)
{
    NovaSessaoNoServidor(pasta, w);
    Campanha() = TCampanha{};
}

// The same, signed in as the world's master, with no failure left from an earlier test.
inline void MestreNoServidor(const QTemporaryDir &pasta, World &w)
{
    SessaoNoServidor(pasta, w);
    Uteis::ErrorBuffer().clear();
    Sessao().vToken = QString::fromStdString(w.tMestre);
    Sessao().vID_USU = QString::number(w.mestre);
}

// The real message dialog on a laptop-sized screen, installed as the one forms use.
inline TMensagem *NovoDialogo()
{
    auto *dialogo = new TMensagem;
    dialogo->SetTela(QSize(1366, 768));
    Mensagem = dialogo;
    return dialogo;
}

// Undoes the three above and drops the module the forms opened.
inline void DesfazFormServidor(TMensagem *&dialogo)
{
    Uteis::SetDocumentStore(nullptr);
    Mensagem = nullptr;
    delete dialogo;
    dialogo = nullptr;
    delete FrmModulo;
    FrmModulo = nullptr;
}

}

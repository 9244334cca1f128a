#pragma once

// The program's side of a character test against a real tavro-server: a copy of the
// rules database, a fresh session pointed at the server, and the document store going
// through the facade as the program's does.

#include "Campanha.h"
#include "Consulta.h"
#include "DocumentStore.h"
#include "FrmModulo.h"
#include "Personagem.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QJsonArray>
#include <QString>

namespace clienteservidor {

inline void Liga(const QString &pastaBanco, int porta)
{
    TFrmModulo::PastaBanco() = pastaBanco;
    Sessao() = TSessao{};
    Campanha() = TCampanha{};
    Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(porta);
    Sessao().vPlataforma = QStringLiteral("Linux");
    Uteis::ErrorBuffer().clear();
    Uteis::SetDocumentStore(std::make_shared<FacadeDocumentStore>(
        [](const QString &b, const QString &t, const QString &c, const QString &wh, const QString &l) {
            return Uteis::SelectRows(b, t, c, wh, l);
        },
        [](const QString &m, const QJsonArray &p) { return Uteis::ServerCall(m, p); }));
    Personagem::RegistraEstado();
    Uteis::CreateStores();
}

inline void Desliga()
{
    Uteis::SetDocumentStore(nullptr);
    Uteis::LimpaPer();
    Sessao() = TSessao{};
    Campanha() = TCampanha{};
    delete FrmModulo;
    FrmModulo = nullptr;
    TFrmModulo::PastaBanco().clear();
}

}

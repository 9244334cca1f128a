#pragma once
// The loopback set-up the combat suites share against the world's tavro-server: a fresh
// session with its stores and module, the live channel and the documents on the server,
// and the undoing of all of it.
#include "CanalServidor.h"
#include "Consulta.h"
#include "DocumentStore.h"
#include "FrmModulo.h"
#include "ICallbackSink.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "World.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <memory>

namespace test {

// A new session talking to the world's server, nobody signed in, the local database in `pasta`.
inline void NovaSessaoNoServidor(const QTemporaryDir &pasta, World &w)
{
    TFrmModulo::PastaBanco() = pasta.path();
    Sessao() = TSessao{};
    Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(w.server.port());
    Sessao().vPlataforma = QStringLiteral("Linux");
}

// Player one signed in, on Aria's sheet in the world's campaign.
inline void JogadorUmNaFicha(World &w)
{
    Sessao().vToken = QString::fromStdString(w.tJog1);
    Sessao().vID_USU = QString::number(w.jog1);
    Sessao().vID_PER = QString::number(w.per1);
    Sessao().vID_CMP = QString::number(w.cmp);
    Sessao().vPDJ = true;
    Sessao().FormReady = true;
    Sessao().OrgPDJ = QStringLiteral("Ficha");
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
}

// The module the test opened dropped, and the session with it.
inline void DesfazModulo()
{
    delete FrmModulo;
    FrmModulo = nullptr;
    Sessao() = TSessao{};
}

// The documents as the program keeps them: rows and calls on the server.
inline void DocumentosNoServidor()
{
    Uteis::SetDocumentStore(std::make_shared<FacadeDocumentStore>(
        [](const QString &b, const QString &t, const QString &c, const QString &wh, const QString &l) {
            return Uteis::SelectRows(b, t, c, wh, l);
        },
        [](const QString &m, const QJsonArray &p) { return Uteis::ServerCall(m, p); }));
}

// The same with stores, module, live channel and documents on the server, and no failure
// left from an earlier test.
inline void JogoNoServidor(const QTemporaryDir &pasta, World &w)
{
    NovaSessaoNoServidor(pasta, w);
    Uteis::CreateStores();
    Uteis::ErrorBuffer().clear();
    Uteis::RecriaModulo();
    Uteis::InstalaCanal();
    DocumentosNoServidor();
}

inline void DesfazJogoNoServidor()
{
    Canal::SetSink(nullptr);
    Uteis::SetDocumentStore(nullptr);
    DesfazModulo();
}

// The campaign's own queue emptied and the module made afresh, in a session of that campaign;
// who signs in is the suite's choice.
template <typename Suite>
class CampanhaNoServidor : public WorldSuite<Suite> {
protected:
    using WorldSuite<Suite>::world;

    QTemporaryDir pasta;
    QString p1, p2, cmp;

    void SetUp() override
    {
        p1 = QString::number(world->per1);
        p2 = QString::number(world->per2);
        cmp = QString::number(world->cmp);
        world->server.sql("DELETE FROM campanha.callback");
        NovaSessaoNoServidor(pasta, *world);
        Sessao().vID_CMP = cmp;
        Uteis::RecriaModulo();
    }
    void TearDown() override { DesfazModulo(); }

    static void como(const std::string &token, int64_t usuario)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
    }
};

}
